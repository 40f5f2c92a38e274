/*
 * Keeps one power-up button's look in step with its stock and its suggestion state, each changed
 * by its own setter.
 */
#include "ui/PowerUpButton.h"

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"

namespace tt::ui {

using namespace platform;

std::string PowerUpButton::CountText(int count) {
    // The badge holds three digits; larger stocks read as "999+".
    return count >= 1000 ? std::string("999+") : std::to_string(count);
}

void PowerUpButton::SetCount(int value) {
    count = value;
    if (Text* t = textNumber.get()) t->setText(CountText(value));
    // Zero and negative counts both swap the badge for the plus.
    const bool none = value <= 0;
    if (Node* b = badge.get()) b->setActive(!none);
    if (Node* plus = iconAddNumber.get()) plus->setActive(none);
}

void PowerUpButton::Suggest(bool on) {
    suggested = on;
    Node* glow = suggetion.get();
    Node* icon = iconPowerUp.get();
    // Killed in both cases: a repeated Suggest(true) must not leave two endless pulses on the
    // icon.
    animationSuggest.kill();
    if (on) {
        if (glow) {
            glow->setActive(true);
            if (auto* image = glow->getComponent<Image>())
                image->setColour(image->colour().withAlpha(0.9f));
        }
        // Without a scene the glow still shows, but nothing pulses.
        if (icon && scene()) {
            animationSuggest = scene()
                                   ->tweens()
                                   .scale(*icon, 1.15f, 0.45f)
                                   .ease(Ease::InOutSine)
                                   .loops(-1, LoopType::Yoyo);
        }
        return;
    }
    if (glow) {
        if (auto* image = glow->getComponent<Image>())
            image->setColour(image->colour().withAlpha(0.0f));
        glow->setActive(false);
    }
    // The killed pulse leaves the icon anywhere up to 1.15, so its scale is put back.
    if (icon) icon->setLocalScale(1.0f);
}

}  // namespace tt::ui
