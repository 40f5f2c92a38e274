#pragma once

// The language in use, its text table, the font group of each language and the per-language
// animation data. One persistent instance, created by the app (tests make their own).
//
// Tables are "Localize/<Language>" (CSV: key, text; further cells ignored). Fonts are
// "Font/<group>" (which Noto face draws the group) and materials "Font/<material>" (its
// style). Animation data is "Skeleton/<path with {0} replaced by the language name>".
//
// Code asks for texts through LocalizeKey / LocalizeFormat (LocalizeKey.h) so the table
// test can find every key it uses. Main thread only.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "localisation/Language.h"
#include "platform/engine/text/FontFace.h"
#include "platform/foundation/resources/Resources.h"
#include "platform/foundation/store/KeyValueStore.h"
#include "sdk/game/Signal.h"
#include "sdk/game/SingletonDontDestroy.h"

namespace tt::platform {
class Text;
struct SkeletonData;
}  // namespace tt::platform

namespace tt::localisation {

// What "Font/<group>" names: the face SDL_ttf opens for the group's script.
struct FontAsset {
    std::string name;  // the group ("Latin", "Japan"...)
    platform::FontFace face = platform::FontFace::Latin;
    std::filesystem::path file;  // the font file the face opens
    int faceIndex = 0;           // face inside a collection (.ttc)
};

// What "Font/<material>" names: the style the text is drawn with.
struct FontMaterial {
    std::string name;
    bool bold = false;
};

using LocalizeTable = std::map<std::string, std::string, std::less<>>;

class LocalizeManager : public sdk::SingletonDontDestroy<LocalizeManager> {
public:
    static constexpr std::string_view KEY_LANGUGE = "KEY_LANGUGE";

    // The store holds the player's choice; device is the language the device reports.
    LocalizeManager(platform::KeyValueStore& store, platform::Resources resources,
                    Language device = deviceLanguage());

    // Resolved on first read (stored choice, else the device language when supported, else
    // English) and cached; nothing is stored by resolving.
    Language currentLanguge();
    // The player's choice: stored, the table dropped, changeLanguage raised (also when the
    // language is the one in use).
    void setCurrentLanguge(Language language);

    // The text of key in the language in use, or "_key_" (logged) when the table lacks it.
    std::string LocalizeByKey(std::string_view key);
    // The animation data of the language in use for a path like "Title_{0}" under "Skeleton/"
    // (JSON of the engine's skeletal stand-in); when missing or unreadable, null if
    // returnMissing, else the English one. Loaded once per file and shared.
    std::shared_ptr<const platform::SkeletonData> LocalizeAnimation(std::string_view pathFormat,
                                                                    bool returnMissing);
    // The file behind it, by the same rule.
    std::optional<std::filesystem::path> LocalizeAnimationFile(std::string_view pathFormat,
                                                               bool returnMissing);
    // Switches the text's face and material to the language's font group.
    void ChangeFont(Language language, platform::Text* element);
    // ChangeFont with the language in use (what a screen's own labels call).
    void applyCurrentFont(platform::Text& element) { ChangeFont(currentLanguge(), &element); }
    // The group followed by current's part from its first underscore ("Latin_Bold", "Japan"
    // -> "Japan_Bold"); the group alone when current has no underscore.
    static std::string ReplaceFontName(std::string_view current, std::string_view group);

    // The font group of a language; "Latin" for one outside the map.
    std::string_view fontGroup(Language language) const;
    // "Font/<group>", read once and kept; nullopt (logged) when missing or unreadable.
    const FontAsset* fontAsset(std::string_view group);
    std::optional<FontMaterial> fontMaterial(std::string_view name);

    // Raised with the new language when the player sets one.
    sdk::Signal<Language> changeLanguage;

    int isLoadLanguage() const { return loaded; }
    Language device() const { return deviceLanguage_; }
    // The table of the language in use (loads it when none is current).
    const LocalizeTable& table();
    // How many table files were read (a language seen before is not read again).
    int tableReads() const { return reads; }

    // key = cell 0, text = cell 1. A row whose key is empty is skipped; a row with a key
    // only gives an empty text; a key seen again keeps its first text. Both are logged.
    static LocalizeTable parseTable(std::string_view csv, std::string_view origin);

private:
    std::optional<std::string> readTable(Language language);
    std::optional<std::filesystem::path> animationFile(std::string_view pathFormat,
                                                       Language language) const;
    std::shared_ptr<const platform::SkeletonData> loadAnimation(const std::filesystem::path& file);

    platform::KeyValueStore& store;
    platform::Resources resources;
    Language deviceLanguage_;
    Language currentLanguge_ = Language::English;
    int loaded = 0;  // isLoadLanguage
    int reads = 0;
    std::map<Language, LocalizeTable> langueDict;
    const LocalizeTable* localize = nullptr;  // points into langueDict; null when none is current
    std::vector<std::pair<Language, std::string>> fontLocalize;
    std::map<std::string, FontAsset, std::less<>> fonts;
    std::map<std::string, std::optional<FontMaterial>, std::less<>> materials;
    std::map<std::filesystem::path, std::shared_ptr<const platform::SkeletonData>> animations;
};

// What a key shows when no table has it: the key between underscores ("_level_x_").
std::string missingKeyText(std::string_view key);

// Replaces "{0}" in pattern by argument (every occurrence).
std::string formatText(std::string_view pattern, std::string_view argument);

}  // namespace tt::localisation
