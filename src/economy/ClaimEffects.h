#pragma once

// The reward effects played on the claim overlay. The screens provide them; the economy only
// asks for them to play, and never waits on them to credit anything.

#include <functional>

#include "economy/EconomyTypes.h"

namespace tt::economy {

class ClaimEffects {
public:
    virtual ~ClaimEffects() = default;

    // The power-up badge: icon of `type` and "+amount", growing from posStart.
    virtual void PlayBuffClaim(TypeBuff type, int amount, Position3 posStart) = 0;

    // The coin burst. The coins are already credited when this is called; onCoinsArrived tells
    // the wallet that the flying coins reached the display, so its number may count up. Call
    // it once; an effect cut short may skip it (the wallet stops waiting after a while).
    virtual void PlayCoinClaim(int amount, Position3 pos, std::function<void()> onCoinsArrived) = 0;
};

}  // namespace tt::economy
