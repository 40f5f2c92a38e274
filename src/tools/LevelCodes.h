#pragma once

// The one-character colour codes of level texts, by palette position: the editor writes and
// reads them, the picture tool writes them. They are the game's own codes, so a file from
// either tool is a level the game plays.

#include <optional>
#include <string_view>

#include "core/ColourCodes.h"

namespace tt::tools {

// Colours a level may hold: 0 to 9, then a to e.
inline constexpr int kMaxColours = core::colourCount();

// The code of palette position n (0..14): "0".."9", then "a".."e"; '\0' outside that range.
inline constexpr char CodeOf(int n) {
    return n >= 0 && n < kMaxColours ? core::kColourCodes[static_cast<std::size_t>(n)] : '\0';
}

// The palette position of a code, or -1 when the game has no such colour.
inline constexpr int PositionOfCode(char code) {
    return core::colourIndex(code);
}

}  // namespace tt::tools
