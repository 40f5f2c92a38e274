#pragma once

// The campaign: numbered levels from the shipped files, the tutorial on levels 1 and 2,
// special (hidden-unit) levels from LEVEL_SPECIAL, and LevelUnlock advanced by first wins.

#include <functional>
#include <string_view>

#include "modes/GameMode.h"
#include "modes/LevelTextSource.h"
#include "modes/LevelUnlock.h"
#include "modes/VictoryFlow.h"
#include "platform/foundation/store/KeyValueStore.h"

namespace tt::modes {

inline constexpr std::string_view kLevelSpecialKey = "LEVEL_SPECIAL";
// Levels past the last shipped file cycle through these.
inline constexpr int kCycleFirstLevel = 405;
inline constexpr int kCycleLength = 95;

// What a campaign win changes outside the mode (the app wires it to the data manager).
struct CampaignHooks {
    std::function<void()> resetRestartCount;  // numberRestartCache = 0
    std::function<void()> afterWinEffect;     // the win interstitial, once the ads layer lands
};

class CampaignMode : public GameMode {
public:
    CampaignMode(play::PlayAnalytics& analytics, platform::KeyValueStore& store,
                 LevelUnlock& unlock, const LevelTextSource& texts, VictoryFlow& victory,
                 CampaignHooks hooks = {});

    // "Level/{n}", else "Level/{(n mod 95) + 405}". Empty (logged) when neither exists.
    static std::string LoadCampaignLevelText(int n, const LevelTextSource& texts);
    // The file a campaign number falls back to.
    static int FallbackLevel(int n);

    std::string GetLevelText(int n) override { return LoadCampaignLevelText(n, texts); }
    Mode GetMode() const override { return Mode::Campaign; }
    bool IsSpecialLevel() const override;
    bool ShowMoveTargets() const override { return level == 2; }
    bool IsFirstTutorialLevel() const override { return level == 1; }
    bool IsSecondTutorialLevel() const override { return level == 2; }
    void ShowVictory(std::function<void()> callback) override;

    LevelUnlock& levelUnlock() { return unlock; }

private:
    platform::KeyValueStore& store;
    LevelUnlock& unlock;
    const LevelTextSource& texts;
    VictoryFlow& victory;
    CampaignHooks hooks;
};

}  // namespace tt::modes
