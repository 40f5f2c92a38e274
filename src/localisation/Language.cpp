/*
 * Converts between device languages, their names and POSIX locale texts, and holds the list of
 * languages the game can show. The name table is indexed by enum value and serves both directions,
 * so the string stored for a language reads back as the same value. Locale texts are normalised,
 * then matched by their language code, with Chinese split by script or region. All tables are
 * constant and no function keeps state, so calls may come in any order.
 */
#include "localisation/Language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace tt::localisation {
namespace {

// Entry i must be the name of enum value i, since both lookups rely on position. The size comes
// from Language::Unknown: a surplus name fails to compile, but a missing one compiles and leaves
// an empty last entry.
constexpr std::array<std::string_view, static_cast<std::size_t>(Language::Unknown) + 1> kNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Hindi",
    "Unknown",
};

// ISO 639-1 codes of the platform languages (Chinese is decided by its region below).
constexpr std::pair<std::string_view, Language> kCodes[] = {
    {"af", Language::Afrikaans},     {"ar", Language::Arabic},
    {"eu", Language::Basque},        {"be", Language::Belarusian},
    {"bg", Language::Bulgarian},     {"ca", Language::Catalan},
    {"cs", Language::Czech},         {"da", Language::Danish},
    {"nl", Language::Dutch},         {"en", Language::English},
    {"et", Language::Estonian},      {"fo", Language::Faroese},
    {"fi", Language::Finnish},       {"fr", Language::French},
    {"de", Language::German},        {"el", Language::Greek},
    {"he", Language::Hebrew},        {"iw", Language::Hebrew},
    {"hu", Language::Hungarian},     {"is", Language::Icelandic},
    {"id", Language::Indonesian},    {"in", Language::Indonesian},
    {"it", Language::Italian},       {"ja", Language::Japanese},
    {"ko", Language::Korean},        {"lv", Language::Latvian},
    {"lt", Language::Lithuanian},    {"nb", Language::Norwegian},
    {"nn", Language::Norwegian},     {"no", Language::Norwegian},
    {"pl", Language::Polish},        {"pt", Language::Portuguese},
    {"ro", Language::Romanian},      {"ru", Language::Russian},
    {"sh", Language::SerboCroatian}, {"sr", Language::SerboCroatian},
    {"hr", Language::SerboCroatian}, {"bs", Language::SerboCroatian},
    {"sk", Language::Slovak},        {"sl", Language::Slovenian},
    {"es", Language::Spanish},       {"sv", Language::Swedish},
    {"th", Language::Thai},          {"tr", Language::Turkish},
    {"uk", Language::Ukrainian},     {"vi", Language::Vietnamese},
    {"hi", Language::Hindi},
};

// The font-group map's order.
constexpr Language kSupported[] = {
    Language::English,
    Language::Japanese,
    Language::Korean,
    Language::French,
    Language::German,
    Language::ChineseSimplified,
    Language::ChineseTraditional,
    Language::Spanish,
    Language::Portuguese,
    Language::Russian,
    Language::Italian,
};

}  // namespace

// A value outside the enum, a negative one included, casts to an index past the end and reads as
// "Unknown".
std::string_view languageName(Language language) {
    const auto index = static_cast<std::size_t>(language);
    return index < kNames.size() ? kNames[index] : kNames.back();
}

// "Unknown" is itself in the table, so it gives Language::Unknown rather than nullopt.
std::optional<Language> languageFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<Language>(i);
    }
    return std::nullopt;
}

Language languageFromLocale(std::string_view locale) {
    // Cuts the encoding and modifier: "fr_FR.UTF-8" leaves "fr_FR". With neither present, the
    // search gives npos and the whole text stays.
    std::string text(locale.substr(0, locale.find_first_of(".@")));
    // "pt-BR" becomes "pt_br", so one separator and one case are enough below. The unsigned char
    // parameter keeps tolower defined for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c == '-' ? '_' : static_cast<char>(std::tolower(c));
    });
    const std::string code = text.substr(0, text.find('_'));
    // "zh_TW" arrives as "zh_tw" and is traditional; "zh_SG" has none of the four marks and falls
    // to simplified.
    if (code == "zh") {
        if (text == "zh") return Language::Chinese;
        const bool traditional =
            text.find("hant") != std::string::npos || text.find("_tw") != std::string::npos ||
            text.find("_hk") != std::string::npos || text.find("_mo") != std::string::npos;
        return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
    }
    // The whole code must match, so a three-letter code such as "fil" does not pass for "fi", and
    // "C" ends as Unknown.
    for (const auto& [iso, language] : kCodes) {
        if (iso == code) return language;
    }
    return Language::Unknown;
}

Language deviceLanguage() {
    // The first non-empty variable decides even when its text is not recognised: LC_ALL=C gives
    // Unknown without looking at LANG.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return languageFromLocale(value);
    }
    return Language::Unknown;
}

std::span<const Language> supportedLanguages() {
    return kSupported;
}

bool isSupported(Language language) {
    return std::find(std::begin(kSupported), std::end(kSupported), language) !=
           std::end(kSupported);
}

}  // namespace tt::localisation
