#pragma once

// The device-language names of the platform. The name is what is stored under "KEY_LANGUGE"
// and what forms the table path ("Localize/Japanese"), so it never comes from outside text:
// a stored text is first matched against these names.

#include <optional>
#include <span>
#include <string_view>

namespace tt::localisation {

enum class Language {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown,
};

// The platform's first language value: what a component remembers before its first update.
inline constexpr Language kFirstLanguage = Language::Afrikaans;

std::string_view languageName(Language language);
// Exact, case-sensitive match of a name above; nullopt for anything else.
std::optional<Language> languageFromName(std::string_view name);

// A POSIX locale text ("fr_FR.UTF-8", "zh_TW", "pt-BR", "C") as a device language.
// A bare "zh" is the generic Chinese value; "zh_CN"/"zh_SG"/"zh-Hans" simplified and
// "zh_TW"/"zh_HK"/"zh_MO"/"zh-Hant" traditional.
Language languageFromLocale(std::string_view locale);
// The device language from $LC_ALL, then $LC_MESSAGES, then $LANG (the first one set and
// not empty); Unknown when none says.
Language deviceLanguage();

// The languages the game can show, in the order of the font-group map.
std::span<const Language> supportedLanguages();
bool isSupported(Language language);

}  // namespace tt::localisation
