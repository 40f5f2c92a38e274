#pragma once

// The mode table of level play and the entry points the screens call to start a level.
// A mode object is made the first time its mode is selected and kept for the whole run, so
// its level survives switching to another mode and back.
//
// Borrows the level controller, the campaign progress and the analytics sink.

#include <functional>
#include <map>
#include <memory>

#include "modes/DailyChallengeData.h"
#include "modes/GameMode.h"
#include "modes/LevelUnlock.h"
#include "play/GamePlayManager.h"

namespace tt::modes {

class ModeTable {
public:
    using Factory = std::function<std::unique_ptr<GameMode>()>;

    ModeTable(play::GamePlayManager& manager, LevelUnlock& unlock, play::PlayAnalytics& analytics);

    // How a mode's object is made (the campaign is registered by the app, the daily and
    // challenge modes when they exist).
    void Register(Mode mode, Factory factory);
    // Receives the data manager's isPlayLastLevelUnlock at every campaign and challenge start.
    void SetPlayLastLevelUnlockHook(std::function<void(bool)> hook) {
        playLastLevelUnlock = std::move(hook);
    }

    // The daily record PlayDailyChallenge reads its level from.
    void SetDailyChallengeData(DailyChallengeData* data) { daily = data; }
    DailyChallengeData* dailyChallengeData() const { return daily; }

    bool SelectMode(Mode mode);
    // The current mode, selecting the campaign when none was chosen yet.
    GameMode& GetCurrentMode();
    int GetCurrentLevel() { return GetCurrentMode().GetLevel(); }
    bool IsChallengeMode();
    bool IsSpecialLevel() { return GetCurrentMode().IsSpecialLevel(); }

    bool StartLevel(Mode mode, int level);
    bool PlayCampaignLevel(int level);
    // Level dayDailyChallenge of the daily record (the caller sets the day being played first).
    // Refused without a record.
    bool PlayDailyChallenge();
    bool PlayChallengeNormal(int level);
    bool PlayChallengeHard(int level);
    // Logs the skip, then wins the level the same way as a pour would. Refused while a
    // victory is already under way or no level is on the board.
    bool SkipLevel();

    // After a campaign win: LevelUnlock while the tutorial is being watched again, else the
    // next number.
    bool PlayNextCampaignLevel(int played, bool watchingTutorial = false);
    // At start-up: the level the player has reached (level 1, the tutorial, on a fresh run).
    bool ContinueCampaign() { return PlayCampaignLevel(unlock.get()); }
    // --level N: that level, with LevelUnlock raised to it if needed.
    bool StartAtLevel(int level);
    // Back to a level that was in progress when the game last stopped: the run-time values
    // are set as that mode's start sets them, the mode gets the level, and `build` sets the
    // board up in place of a fresh set-up. No level start is logged: the level was started
    // before. False when the mode is unknown or `build` refused.
    bool ResumeLevel(Mode mode, int level, const std::function<bool()>& build);
    // The start a player would make of that level (logged), for a resume that was refused
    // (a daily level: the day being played, set before).
    bool StartFresh(Mode mode, int level);

private:
    play::GamePlayManager& manager;
    LevelUnlock& unlock;
    play::PlayAnalytics& analytics;
    std::map<Mode, Factory> factories;
    std::map<Mode, std::unique_ptr<GameMode>> modes;
    GameMode* currentMode = nullptr;
    std::function<void(bool)> playLastLevelUnlock;
    DailyChallengeData* daily = nullptr;
};

}  // namespace tt::modes
