#pragma once

// Delayed callbacks tied to an owner. Nothing here reads a clock: the frame loop passes the
// frame's game time (already scaled, so 0 while the time scale is 0) and real time to Tick,
// and calls EndOfFrame after the frame's work. Tests step both by hand.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "sdk/game/OwnerToken.h"
#include "sdk/game/SingletonDontDestroy.h"

namespace tt::sdk {

class DelayRoutines : public SingletonDontDestroy<DelayRoutines> {
public:
    using Callback = std::function<void()>;

    DelayRoutines() = default;

    // Runs callback after `seconds` of game time, if it is set and owner still exists.
    void DelayByTime(float seconds, OwnerRef owner, Callback callback);
    // The same with real time, which the time scale does not affect.
    void DelayByRealTime(float seconds, OwnerRef owner, Callback callback);
    // Runs callback at the next EndOfFrame; there is no owner test.
    void DelayOneFrame(Callback callback);

    // One frame: advances both clocks and runs what fell due, in the order it was asked for.
    // Delays asked for during this call start counting with the next frame.
    void Tick(float gameDeltaSeconds, float realDeltaSeconds);
    // Runs the one-frame callbacks queued before this call.
    void EndOfFrame();

    // Waiting delays, owners gone or not (dropped ones leave at their due time or at Purge).
    std::size_t pendingCount() const { return delays.size() + frameCallbacks.size(); }
    // Forgets waiting delays whose owner is gone.
    void Purge();

private:
    struct Delay {
        double remaining;
        bool realTime;
        OwnerRef owner;
        Callback callback;
        std::uint64_t sequence;
    };

    void add(float seconds, bool realTime, OwnerRef owner, Callback callback);

    std::vector<Delay> delays;
    std::vector<Callback> frameCallbacks;
    std::uint64_t nextSequence = 0;
};

}  // namespace tt::sdk
