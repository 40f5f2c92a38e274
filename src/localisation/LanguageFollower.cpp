/*
 * Applies the current language on waking, catches up on enabling if it changed meanwhile, and
 * listens for changes only while enabled. Nothing here writes systemLanguage: a followLanguage
 * that does not record it is called again on later enablings.
 */
#include "localisation/LanguageFollower.h"

#include "localisation/LocalizeManager.h"
#include "platform/engine/scene/Node.h"

namespace tt::localisation {

void LanguageFollower::awake() {
    if (!text) text = node().getComponent<platform::Text>();
    if (LocalizeManager* manager = LocalizeManager::Instance())
        followLanguage(manager->currentLanguge());
}

void LanguageFollower::onEnable() {
    LocalizeManager* manager = LocalizeManager::Instance();
    if (manager == nullptr) return;
    if (systemLanguage != manager->currentLanguge()) followLanguage(manager->currentLanguge());
    if (listener) {
        subscription = manager->changeLanguage.Subscribe(
            [this](Language language) { followLanguage(language); }, &subscription);
    }
}

void LanguageFollower::onDisable() {
    if (listener) subscription.Dispose();
}

}  // namespace tt::localisation
