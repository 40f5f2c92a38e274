#pragma once

// Press bounce of a wooden button: on every click it dips to 0.95 of its resting scale over
// 0.05 s and comes back over 0.05 s (real time, so it works while the game stands still).
// The button's own held-down shrink is switched off, so the two never fight.

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Math.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/engine/ui/Button.h"

namespace tt::ui {

class AnimationButtonWood : public platform::Component {
public:
    static constexpr float kDip = 0.95f;
    static constexpr float kHalfSeconds = 0.05f;

    // Adds the bounce to the button on node.
    static AnimationButtonWood& Attach(platform::Node& node);

    platform::WeakRef<platform::Button> button;
    platform::Vec3 scaleCurrent{1.0f, 1.0f, 1.0f};

    void Bounce();

protected:
    void onDisable() override;

private:
    platform::Sequence bounce;
};

}  // namespace tt::ui
