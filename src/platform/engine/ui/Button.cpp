/*
 * Turns pointer events into a held state, a scale tween and the two callbacks. Down shrinks the
 * node and up springs it back, both working from restScale_, while a click takes its own path
 * through click().
 */
#include "platform/engine/ui/Button.h"

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"

namespace tt::platform {

void Button::onPointerDown(PointerEvent& e) {
    (void)e;
    if (!isInteractable()) return;
    if (!pressed_) {
        // Read only while no bounce runs: a press during the spring-back would otherwise store a
        // half-way scale as the rest scale.
        if (!bounceTween_.active()) restScale_ = node().localScale();
        pressed_ = true;
        if (bounce) {
            bounceTween_.kill();
            bounceTween_ =
                scene()->tweens().scale(node(), restScale_ * pressedScale, bounceTime).unscaled();
        }
    }
    onPress.invoke();
}

void Button::onPointerUp(PointerEvent& e) {
    (void)e;
    if (!pressed_) return;
    pressed_ = false;
    if (bounce) {
        bounceTween_.kill();
        bounceTween_ =
            scene()->tweens().scale(node(), restScale_, bounceTime).ease(Ease::OutBack).unscaled();
    }
}

void Button::onPointerClick(PointerEvent& e) {
    (void)e;
    click();
}

bool Button::click() {
    if (!isInteractable()) return false;
    onClick.invoke();
    return true;
}

void Button::onDisable() {
    if (pressed_ || bounceTween_.active()) {
        bounceTween_.kill();
        pressed_ = false;
        if (bounce) node().setLocalScale(restScale_);
    }
}

}  // namespace tt::platform
