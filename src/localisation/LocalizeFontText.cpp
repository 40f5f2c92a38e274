/*
 * Hands the Text to ChangeFont and records the language afterwards; without a manager or a Text,
 * systemLanguage keeps its value.
 */
#include "localisation/LocalizeFontText.h"

#include "localisation/LocalizeManager.h"

namespace tt::localisation {

void LocalizeFontText::UpdateFont(Language language) {
    LocalizeManager* manager = LocalizeManager::Instance();
    if (manager == nullptr || !text) return;
    manager->ChangeFont(language, text.get());
    systemLanguage = language;
}

}  // namespace tt::localisation
