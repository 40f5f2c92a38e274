#include "localisation/LocalizeTextDynamic.h"

#include "localisation/LocalizeManager.h"
#include "platform/engine/scene/Node.h"

namespace tt::localisation {

platform::Text* LocalizeTextDynamic::element() {
    if (!text && awoken()) text = node().getComponent<platform::Text>();
    return text.get();
}

void LocalizeTextDynamic::awake() {
    if (!text) text = node().getComponent<platform::Text>();
    if (LocalizeManager* manager = LocalizeManager::Instance())
        UpdateFont(manager->currentLanguge());
}

bool LocalizeTextDynamic::UpdateFont(Language language) {
    LocalizeManager* manager = LocalizeManager::Instance();
    platform::Text* shown = element();
    if (manager == nullptr || shown == nullptr || language == systemLanguage) return false;
    shown->setText({});
    manager->ChangeFont(language, shown);
    systemLanguage = language;
    return true;
}

void LocalizeTextDynamic::SetLocalize(GetTextLocalize f) {
    getTextLocalize = std::move(f);
    if (LocalizeManager* manager = LocalizeManager::Instance())
        UpdateFont(manager->currentLanguge());
    UpdateText();
}

void LocalizeTextDynamic::SetText(std::string value) {
    if (platform::Text* shown = element()) shown->setText(std::move(value));
}

void LocalizeTextDynamic::UpdateText() {
    if (!getTextLocalize) return;
    if (platform::Text* shown = element()) shown->setText(getTextLocalize());
}

void LocalizeTextDynamic::onEnable() {
    LocalizeManager* manager = LocalizeManager::Instance();
    if (manager == nullptr) return;
    if (UpdateFont(manager->currentLanguge())) UpdateText();
    if (listener) {
        subscription = manager->changeLanguage.Subscribe(
            [this](Language language) {
                if (UpdateFont(language)) UpdateText();
            },
            &subscription);
    }
}

void LocalizeTextDynamic::onDisable() {
    if (listener) subscription.Dispose();
}

}  // namespace tt::localisation
