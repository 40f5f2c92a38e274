#pragma once

// How the screens get their texts. Every visible text goes through LocalizeKey or
// LocalizeFormat with the key written out at the call, so a table test can find the keys.
// The texts are the shipped language tables: a LocalizeBridge installs the localisation
// manager's lookup and font switch (the app's and the tests' alike); without one a key shows
// as "_key_", the same as a key the table lacks.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/game/Signal.h"

namespace tt::platform {
class Text;
}

namespace tt::ui {

struct TextSource {
    // The text of a key in the language in use ("_key_" when the table lacks it).
    std::function<std::string(std::string_view key)> lookup;
    // Gives a text element the face and style of the language in use.
    std::function<void(platform::Text& text)> applyFont;
};

// Replaces the source (an empty one leaves every key unanswered).
void InstallTextSource(TextSource source);
// Raised when the language changes; labels refresh themselves on it.
sdk::Signal<>& TextsChanged();

std::string LocalizeKey(std::string_view key);
// The key's text with "{0}" replaced by the number.
std::string LocalizeFormat(std::string_view key, int argument);
std::string LocalizeFormat(std::string_view key, std::string_view argument);
void ApplyFont(platform::Text& text);

}  // namespace tt::ui

namespace tt::localisation {
class LocalizeManager;
}

namespace tt::ui {

// Makes the language tables the screens' text source while it lives, and refreshes every
// label when the player picks another language.
class LocalizeBridge {
public:
    explicit LocalizeBridge(localisation::LocalizeManager& manager);
    ~LocalizeBridge();
    LocalizeBridge(const LocalizeBridge&) = delete;
    LocalizeBridge& operator=(const LocalizeBridge&) = delete;

private:
    struct Subscription;
    std::unique_ptr<Subscription> subscription;
};

}  // namespace tt::ui
