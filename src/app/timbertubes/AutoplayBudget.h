#pragma once

// How long the autoplay may take over one level, from the level itself: a fixed allowance for
// the level's start and its victory, and a few seconds for each pour the solver finds on the
// fresh board. A level with sixty pours needs far more time than the tutorial.

#include "play/GamePlayManager.h"

namespace tt::app {

class AutoplayBudget {
public:
    // The win effect, the victory screen with its bars and a chest or card, the prompts, an
    // interstitial's countdown, the fade and the next board; about 30 s at the most.
    static constexpr double kLevelSeconds = 60.0;
    static constexpr double kSecondsPerPour = 4.0;  // lift, pour, settle, with room to spare
    static constexpr int kPoursWhenUnknown = 200;   // the solver gave no path within its budget

    // Called once per frame with the run's real time in seconds and the autoplay's win count so far;
    // true once the level in play has run longer than its budget.
    bool Overrun(double gameSeconds, int wins, const play::GamePlayManager& manager);

    // The game seconds allowed for a level of this many pours.
    static double SecondsFor(int pours);
    double allowed() const { return allowedSeconds; }

private:
    int seenWins = -1;
    bool measured = false;
    double levelStart = 0.0;
    double allowedSeconds = 0.0;
};

}  // namespace tt::app
