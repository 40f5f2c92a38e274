#pragma once

#include <string_view>

namespace tt::core {

// The unit codes the game draws: ten digits, then five letters. The colour table (tube views)
// and the level loader both read this list, so a level can only use what can be drawn.
inline constexpr std::string_view kColourCodes = "0123456789abcde";

inline constexpr int colourCount() {
    return static_cast<int>(kColourCodes.size());
}

// Position of `code` in kColourCodes, or -1 for a code the game does not know.
inline constexpr int colourIndex(char code) {
    for (int i = 0; i < colourCount(); ++i) {
        if (kColourCodes[static_cast<std::size_t>(i)] == code) {
            return i;
        }
    }
    return -1;
}

inline constexpr bool isKnownColourCode(char code) {
    return colourIndex(code) >= 0;
}

}  // namespace tt::core
