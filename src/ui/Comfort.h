#pragma once

// The player's comfort switches beyond the built-in ones, as the screens see them (the game's
// start-up provides one; ScreenServices::Find<Comfort>() is null in runs without it).

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tt::ui {

inline constexpr std::string_view kColourSymbolsKey = "KEY_COLOUR_SYMBOLS";  // int, 0 default
inline constexpr std::string_view kReduceMotionKey = "KEY_REDUCE_MOTION";    // int, 0 default
inline constexpr std::string_view kShowParKey = "KEY_SHOW_PAR";              // int, 1 default

struct Comfort {
    // Effects that flash, spark or fly become fades while this is on.
    bool reduceMotion = false;
    bool colourSymbols = false;
    bool showPar = true;
    // The victory screens' "{moves} moves · best {par}" for the level just won; nothing when
    // the switch is off or the level has no par.
    std::function<std::optional<std::string>()> parLine;
};

}  // namespace tt::ui
