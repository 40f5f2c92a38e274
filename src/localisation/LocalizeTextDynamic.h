#pragma once

// Shows what a caller's function returns (usually a localised format with a number) and
// keeps the font right for the language. Callers whose argument changed call UpdateText().

#include <functional>
#include <string>

#include "localisation/LanguageFollower.h"

namespace tt::localisation {

using GetTextLocalize = std::function<std::string()>;

class LocalizeTextDynamic
    : public platform::ClonableComponent<LocalizeTextDynamic, LanguageFollower> {
public:
    LocalizeTextDynamic() = default;
    explicit LocalizeTextDynamic(bool listener) : ClonableComponent(listener) {}
    // The function stays with the original: a copy shows nothing until given its own.
    LocalizeTextDynamic(const LocalizeTextDynamic& other) : ClonableComponent(other) {}

    // Stores f and shows its text now.
    void SetLocalize(GetTextLocalize f);
    // A literal text, not localised (an empty caption).
    void SetText(std::string value);
    // Shows the function's text again.
    void UpdateText();
    // Switches the font when language differs from the one last applied; true when it did.
    bool UpdateFont(Language language);

protected:
    void followLanguage(Language language) override {
        if (UpdateFont(language)) UpdateText();
    }

private:
    platform::Text* element();

    GetTextLocalize getTextLocalize;
};

}  // namespace tt::localisation
