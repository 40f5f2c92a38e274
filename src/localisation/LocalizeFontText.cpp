#include "localisation/LocalizeFontText.h"

#include "localisation/LocalizeManager.h"
#include "platform/engine/scene/Node.h"

namespace tt::localisation {

void LocalizeFontText::awake() {
    if (!text) text = node().getComponent<platform::Text>();
    if (LocalizeManager* manager = LocalizeManager::Instance())
        UpdateFont(manager->currentLanguge());
}

void LocalizeFontText::UpdateFont(Language language) {
    LocalizeManager* manager = LocalizeManager::Instance();
    if (manager == nullptr || !text) return;
    manager->ChangeFont(language, text.get());
    systemLanguage = language;
}

void LocalizeFontText::onEnable() {
    LocalizeManager* manager = LocalizeManager::Instance();
    if (manager == nullptr) return;
    if (systemLanguage != manager->currentLanguge()) UpdateFont(manager->currentLanguge());
    if (listener) {
        subscription = manager->changeLanguage.Subscribe(
            [this](Language language) { UpdateFont(language); }, &subscription);
    }
}

void LocalizeFontText::onDisable() {
    if (listener) subscription.Dispose();
}

}  // namespace tt::localisation
