/*
 * Shows a caller's function result in the language's font. UpdateFont leaves the Text empty after
 * a switch, so the paths that call it run UpdateText next.
 */
#include "localisation/LocalizeTextDynamic.h"

#include "localisation/LocalizeManager.h"
#include "platform/engine/scene/Node.h"

namespace tt::localisation {

platform::Text* LocalizeTextDynamic::element() {
    // Found on first need, but only once awake; until then a caller may get null and does nothing.
    if (!text && awoken()) text = node().getComponent<platform::Text>();
    return text.get();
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
    // Runs even when the font stayed the same, since the new function may return another text.
    UpdateText();
}

void LocalizeTextDynamic::SetText(std::string value) {
    if (platform::Text* shown = element()) shown->setText(std::move(value));
}

void LocalizeTextDynamic::UpdateText() {
    if (!getTextLocalize) return;
    if (platform::Text* shown = element()) shown->setText(getTextLocalize());
}

}  // namespace tt::localisation
