/*
 * Builds a fresh tween sequence on each enable and ties it to the component's own node, the key by
 * which a later enable or a disable stops it.
 */
#include "ui/SmoothUI.h"

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/tween/TweenManager.h"

namespace tt::ui {

using namespace platform;

void SmoothUI::onEnable() {
    TweenManager& tweens = scene()->tweens();
    tweens.killTweensOf(node());
    Sequence run = tweens.sequence();
    bool first = true;
    for (const NodeHandle& handle : items) {
        Node* item = handle.get();
        if (item == nullptr) continue;
        item->setLocalScale(0.0f);
        Tween grow = tweens.scale(*item, 1.0f, kGrowSeconds).ease(Ease::OutBack);
        // Three items one by one start at 0, 0.9 and 1.8 s and finish at 2.6 s.
        if (!oneByOne || first) {
            run.join(grow);
        } else {
            run.appendInterval(kGapSeconds).append(grow);
        }
        first = false;
    }
    run.unscaled().target(node());
}

void SmoothUI::onDisable() {
    if (scene() != nullptr) scene()->tweens().killTweensOf(node());
}

}  // namespace tt::ui
