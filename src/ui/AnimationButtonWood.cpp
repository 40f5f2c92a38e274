/*
 * Attach makes a button's click call Bounce, which plays a dip and return on the node's scale, and
 * onDisable cuts a running one short.
 */
#include "ui/AnimationButtonWood.h"

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"

namespace tt::ui {

using namespace platform;

AnimationButtonWood& AnimationButtonWood::Attach(Node& node) {
    auto& wood = node.addComponent<AnimationButtonWood>();
    if (auto* b = node.getComponent<Button>()) {
        b->bounce = false;
        wood.button = b;
        // Weak, so a click after the component is gone does nothing.
        WeakRef<AnimationButtonWood> self(&wood);
        b->onClick.addListener([self] {
            if (auto* w = self.get()) w->Bounce();
        });
    }
    return wood;
}

void AnimationButtonWood::Bounce() {
    if (scene() == nullptr) return;
    TweenManager& tweens = scene()->tweens();
    // Quick clicks would otherwise leave two sequences driving one scale.
    bounce.kill();
    bounce = tweens.sequence()
                 .append(tweens.scale(node(), scaleCurrent * kDip, kHalfSeconds))
                 .append(tweens.scale(node(), scaleCurrent, kHalfSeconds));
    bounce.unscaled();
}

void AnimationButtonWood::onDisable() {
    if (bounce.active()) {
        bounce.kill();
        // Without this the node would stay at its half-dipped scale.
        node().setLocalScale(scaleCurrent);
    }
}

}  // namespace tt::ui
