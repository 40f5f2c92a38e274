/*
 * Runs the opening and closing animations of a pop-up, with isClosing guarding against a second
 * close.
 */
#include "ui/Popup.h"

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/tween/TweenManager.h"

namespace tt::ui {

using namespace platform;

void Popup::OpenPopup() {
    isClosing = false;
    auto& tweens = scene()->tweens();
    if (Node* content = popup.get()) {
        // Reopening may interrupt a close. Left running, the old tween would shrink the content
        // again and hide the node.
        tweens.killTweensOf(*content);
        content->setLocalScale(0.0f);
        tweens.scale(*content, 1.0f, TIME).ease(Ease::OutBack).unscaled();
    }
    if (Image* bg = bgBlack.get()) {
        tweens.killTweensOf(bg->node());
        bg->setColour(bg->colour().withAlpha(0.0f));
        tweens.fade(*bg, fadeBlack, TIME).unscaled();
    }
}

void Popup::ClosePopup() {
    // A repeated close, or one on a hidden pop-up, is ignored.
    if (isClosing || !node().activeInHierarchy()) return;
    isClosing = true;
    auto& tweens = scene()->tweens();
    if (Image* bg = bgBlack.get()) {
        tweens.killTweensOf(bg->node());
        tweens.fade(*bg, 0.0f, TIME).unscaled();
    }
    NodeHandle self = node().handle();
    auto hide = [this, self] {
        // The handle is checked before this is touched, since the pop-up may be destroyed during
        // the tween.
        if (Node* n = self.get()) {
            isClosing = false;
            n->setActive(false);
        }
    };
    if (Node* content = popup.get()) {
        tweens.killTweensOf(*content);
        tweens.scale(*content, 0.0f, TIME).ease(Ease::InBack).unscaled().onComplete(hide);
    } else {
        // Without content there is no tween to wait for, so the node is hidden at once.
        hide();
    }
}

}  // namespace tt::ui
