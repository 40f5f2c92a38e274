#include "localisation/LocalizeText.h"

#include "localisation/LocalizeManager.h"
#include "platform/engine/scene/Node.h"

namespace tt::localisation {

void LocalizeText::awake() {
    if (!text) text = node().getComponent<platform::Text>();
    if (LocalizeManager* manager = LocalizeManager::Instance()) Update(manager->currentLanguge());
}

void LocalizeText::Update(Language language) {
    LocalizeManager* manager = LocalizeManager::Instance();
    platform::Text* element = text.get();
    if (manager == nullptr || element == nullptr) return;
    element->setText({});
    manager->ChangeFont(language, element);
    element->setText(manager->LocalizeByKey(key));
    systemLanguage = language;
}

void LocalizeText::setKey(std::string value) {
    key = std::move(value);
    if (awoken()) {
        if (LocalizeManager* manager = LocalizeManager::Instance())
            Update(manager->currentLanguge());
    }
}

void LocalizeText::onEnable() {
    LocalizeManager* manager = LocalizeManager::Instance();
    if (manager == nullptr) return;
    if (systemLanguage != manager->currentLanguge()) Update(manager->currentLanguge());
    if (listener) {
        subscription = manager->changeLanguage.Subscribe(
            [this](Language language) { Update(language); }, &subscription);
    }
}

void LocalizeText::onDisable() {
    if (listener) subscription.Dispose();
}

}  // namespace tt::localisation
