/*
 * Update empties the Text, switches the font and then sets the localised text, so ChangeFont has
 * only an empty string to put back.
 */
#include "localisation/LocalizeText.h"

#include "localisation/LocalizeManager.h"

namespace tt::localisation {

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
    // Before the component is awake only the key is stored and nothing is shown.
    if (awoken()) {
        if (LocalizeManager* manager = LocalizeManager::Instance())
            Update(manager->currentLanguge());
    }
}

}  // namespace tt::localisation
