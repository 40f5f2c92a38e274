/*
 * Activating the node is what plays the fade: CallTransitionPanel stores the action, and onEnable
 * runs the sequence that calls it and finally hides the node.
 */
#include "ui/TransitionPanel.h"

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/tween/TweenManager.h"

namespace tt::ui {

using namespace platform;

void TransitionPanel::CallTransitionPanel(std::function<void()> callBack) {
    if (callBack) callbackBeforTransition = std::move(callBack);
    node().setActive(true);
}

void TransitionPanel::onEnable() {
    Image* bg = bgBlack.get();
    if (!bg) return;
    auto& tweens = scene()->tweens();
    // Stops an unfinished fade, whose callbacks would otherwise run the action or hide the panel
    // during the new one.
    tweens.killTweensOf(node());
    bg->setColour(bg->colour().withAlpha(0.0f));
    NodeHandle self = node().handle();
    // By default 0.4 s to black, 0.2 s held and 0.2 s back.
    tweens.sequence()
        .append(tweens.fade(*bg, 1.0f, timeTransiton))
        .appendCallback([this, self] {
            if (self && callbackBeforTransition) callbackBeforTransition();
        })
        .appendInterval(kHoldSeconds)
        .append(tweens.fade(*bg, 0.0f, timeTransiton / 2.0f))
        .appendCallback([self] {
            if (Node* n = self.get()) n->setActive(false);
        })
        .target(node())
        .unscaled();
}

}  // namespace tt::ui
