#pragma once

#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/PointerEvents.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace tt::platform {

// A pressable UI element (needs a Graphic on its node, or below it, to be hit).
// onPress runs when a touch goes down on it, onClick when it is released over it without a
// drag. With bounce, the node shrinks to pressedScale while held and springs back on release
// (unscaled time, so it works while the game is paused).
class Button : public ClonableComponent<Button, Selectable>,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
public:
    Button() = default;
    Button(const Button& o)
        : ClonableComponent(o),
          PointerDownHandler(),
          PointerUpHandler(),
          PointerClickHandler(),
          bounce(o.bounce),
          pressedScale(o.pressedScale),
          bounceTime(o.bounceTime) {}

    UiEvent<> onPress;
    UiEvent<> onClick;

    bool bounce = true;
    float pressedScale = 0.9f;
    float bounceTime = 0.1f;

    bool pressed() const { return pressed_; }
    // Runs the click as if tapped (tests, keyboard shortcuts); refused when not interactable.
    bool click();

    void onPointerDown(PointerEvent& e) override;
    void onPointerUp(PointerEvent& e) override;
    void onPointerClick(PointerEvent& e) override;

protected:
    void onDisable() override;

private:
    Vec3 restScale_{1, 1, 1};
    Tween bounceTween_;
    bool pressed_ = false;
};

}  // namespace tt::platform
