#pragma once

// The colour of every unit code a level may use, with the lighter colour of the liquid's top.
// Loaded from "Config/Colors" (resources/Config/Colors.json); the level loader admits exactly
// core::kColourCodes, and the shipped table covers all of them (a test checks both ways).

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/Colour.h"

namespace tt::platform {
class Resources;
}

namespace tt::play {

struct ColorEntry {
    char16_t code = u'0';
    platform::Colour liquidColor;
    platform::Colour surfaceColor;
};

class ColorConfig {
public:
    // Hidden units on special levels: dark grey body, lighter grey top.
    static constexpr platform::Colour kHiddenColor{54.0f / 255.0f, 54.0f / 255.0f, 54.0f / 255.0f,
                                                   1.0f};
    static constexpr platform::Colour kHiddenSurfaceColor{117.0f / 255.0f, 117.0f / 255.0f,
                                                          117.0f / 255.0f, 1.0f};

    ColorConfig() = default;
    explicit ColorConfig(std::vector<ColorEntry> entries) : list(std::move(entries)) {}

    // {"colors":[{"code":"0","liquid":"#RRGGBB","surface":"#RRGGBB"},...]}. A bad entry is
    // logged with `origin` and skipped; nullopt when the text is not such a table at all.
    static std::optional<ColorConfig> Parse(std::string_view json, std::string_view origin);
    // The shipped table; when it is missing or broken (logged), a built-in copy of it.
    static ColorConfig Load(const platform::Resources& resources);
    static ColorConfig BuiltIn();

    // The entry for a code; nullptr (logged once per code) when the table lacks it: the level
    // uses a colour nobody can draw, and the unit is then drawn as a hidden one.
    const ColorEntry* Lookup(char16_t code) const;
    const std::vector<ColorEntry>& entries() const { return list; }

private:
    std::vector<ColorEntry> list;
    mutable std::map<char16_t, std::size_t> byCode;  // built on the first Lookup
    mutable bool indexed = false;
    mutable std::vector<char16_t> reported;
};

// "#RRGGBB" or "#RRGGBBAA"; nullopt otherwise.
std::optional<platform::Colour> ParseHexColour(std::string_view text);

}  // namespace tt::play
