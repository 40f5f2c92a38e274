#pragma once

// The game-wide signals. Screens subscribe and keep their subscription; the economy raises
// powerUpsChanged when a power-up count changes and ThemeChanged with the theme id.

#include "sdk/game/Signal.h"

namespace tt::sdk {

struct GameSignals {
    static Signal<>& powerUpsChanged() {
        static Signal<> signal;
        return signal;
    }
    static Signal<int>& ThemeChanged() {
        static Signal<int> signal;
        return signal;
    }
};

}  // namespace tt::sdk
