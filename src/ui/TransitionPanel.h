#pragma once

// The full-screen fade between scenes of play: the screen goes black, the stored action runs
// (screens swap, the next level loads), a short wait, and the black fades away again.

#include <functional>

#include "platform/engine/render/Image.h"
#include "platform/engine/scene/Component.h"

namespace tt::ui {

class TransitionPanel : public platform::Component {
public:
    static constexpr float kHoldSeconds = 0.2f;

    // A missing callback keeps the previous one; then shows the panel.
    void CallTransitionPanel(std::function<void()> callBack);

    platform::WeakRef<platform::Image> bgBlack;
    std::function<void()> callbackBeforTransition;
    float timeTransiton = 0.4f;

protected:
    void onEnable() override;
};

}  // namespace tt::ui
