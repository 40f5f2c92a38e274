#pragma once

// The mode object behind each Mode: where its level text comes from, the level flags, and
// what a win records. The level controller sees it as its LevelRules.

#include <functional>
#include <string>

#include "modes/Mode.h"
#include "play/LevelRules.h"
#include "play/PlayAnalytics.h"

namespace tt::modes {

class GameMode : public play::LevelRules {
public:
    explicit GameMode(play::PlayAnalytics& analytics) : analytics(analytics) {}

    virtual std::string GetLevelText(int level) {
        (void)level;
        return {};
    }
    virtual Mode GetMode() const { return Mode::Campaign; }
    int GetLevel() const override { return level; }
    virtual void SetLevel(int value) { level = value; }

    // GetLevelText(GetLevel()).
    std::string LoadLevelText() final { return GetLevelText(GetLevel()); }
    // Leaving a level for the home screen.
    void ClearLevel() { SetLevel(0); }

    void LogReplay(int depth, const std::string& stuck, int seconds) override;
    void LogWin(int seconds) override;
    void LogSkip();

protected:
    play::PlayAnalytics& analytics;
    int level = 0;
};

}  // namespace tt::modes
