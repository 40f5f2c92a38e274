#pragma once

// Keeps the font of its node's Text right for the language; the text itself is left alone.

#include "localisation/LanguageFollower.h"

namespace tt::localisation {

class LocalizeFontText : public platform::ClonableComponent<LocalizeFontText, LanguageFollower> {
public:
    LocalizeFontText() = default;
    explicit LocalizeFontText(bool listener) : ClonableComponent(listener) {}

    void UpdateFont(Language language);

protected:
    void followLanguage(Language language) override { UpdateFont(language); }
};

}  // namespace tt::localisation
