#pragma once

// How game code asks for a localised text. Write the key as a string literal right inside
// the call, so the table test (tests/localisation/KeyCoverageTest.cpp) finds it and checks
// that all eleven tables have it:
//     LocalizeKey("tube_limit")             -> "Can't add more tubes"
//     LocalizeFormat("level_x", 12)         -> "Level 12"    (the text's "{0}" is replaced)
//     node.addComponent<LocalizeText>("ok") -> a text element that follows the language
//     LocalizeKeyName("more_hint")          -> the key itself, for code that keeps a key to
//                                              show later (ShowNoti(key), a layout's key)
// Layout files under resources/ give a key as a JSON field "localizeKey": "...".
// With no LocalizeManager the key comes back between underscores, like a missing one.

#include <string>
#include <string_view>

namespace tt::localisation {

std::string LocalizeKey(std::string_view key);
std::string LocalizeFormat(std::string_view key, std::string_view argument);
std::string LocalizeFormat(std::string_view key, long long argument);

constexpr std::string_view LocalizeKeyName(std::string_view key) {
    return key;
}

}  // namespace tt::localisation
