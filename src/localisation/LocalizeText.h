#pragma once

// Shows the text of a fixed key on the Text of its node, in the font of the language.

#include <string>

#include "localisation/LanguageFollower.h"

namespace tt::localisation {

class LocalizeText : public platform::ClonableComponent<LocalizeText, LanguageFollower> {
public:
    LocalizeText() = default;
    explicit LocalizeText(std::string key, bool listener = true)
        : ClonableComponent(listener), key(std::move(key)) {}

    std::string key;

    void Update(Language language);
    // A new key, shown at once when the component is live.
    void setKey(std::string value);

protected:
    void followLanguage(Language language) override { Update(language); }
};

}  // namespace tt::localisation
