#pragma once

// The daily challenge as a game mode: the k-th daily level won (from 0) is campaign text
// k + DAILY_CHALLENGE_START_LEVEL, every daily level hides the units below each tube's top
// run, and a win records the day being played.

#include <functional>

#include "modes/DailyChallengeData.h"
#include "modes/GameMode.h"
#include "modes/LevelTextSource.h"

namespace tt::modes {

// What a daily win opens outside the mode (the app wires it to the screens).
struct DailyHooks {
    // Opens the daily victory flow (which asks for the win interstitial); close runs after.
    std::function<void(std::function<void()> close)> activeVictory;
};

class DailyChallengeMode : public GameMode {
public:
    DailyChallengeMode(play::PlayAnalytics& analytics, DailyChallengeData& data,
                       const LevelTextSource& texts, DailyHooks hooks = {});

    // The campaign number whose text daily level n plays (kept within the numbers a level
    // may have, whatever the remote start level).
    int CampaignNumberFor(int n) const;
    std::string GetLevelText(int n) override;
    Mode GetMode() const override { return Mode::DailyChallenege; }
    bool IsSpecialLevel() const override { return true; }
    void ShowVictory(std::function<void()> callback) override;

private:
    DailyChallengeData& data;
    const LevelTextSource& texts;
    DailyHooks hooks;
};

}  // namespace tt::modes
