#pragma once

// Plays the board by itself through the real tap path, with the solver's moves: the demo
// and soak run (--autoplay). Call Step once per frame.

#include "core/HintSolver.h"
#include "play/GamePlayManager.h"

namespace tt::play {

class AutoPlayer {
public:
    static constexpr int kSearchBudget = 20 * core::HintSolver::kDefaultBudget;

    explicit AutoPlayer(GamePlayManager& manager) : manager(manager) {}

    // Taps the next move's two tubes when every tube is at rest. False when it waited or
    // had nothing to play (won, or no move the solver would make).
    bool Step();
    int taps() const { return tapCount; }
    bool gaveUp() const { return stuck; }

private:
    GamePlayManager& manager;
    int tapCount = 0;
    bool stuck = false;
};

}  // namespace tt::play
