#pragma once

// What the two challenge modes share for the run: their remote settings (each read through a
// cache), the progress of each mode (made at first use, base and step fixed then), the level
// last started from the challenge screen, and the home screen's badge.

#include <memory>
#include <string_view>

#include "core/GameTypes.h"
#include "modes/ChallengeProgress.h"
#include "platform/foundation/store/KeyValueStore.h"

namespace tt::economy {
class DataManager;
}

namespace tt::modes {

class ModeTable;
using core::ModeChallenge;

// The text range a mode's levels are taken from.
struct ChallengeRange {
    int start = 0;
    int end = 0;
};

class ChallengeSettings {
public:
    static constexpr int kNormalStep = 5;
    static constexpr int kHardStep = 10;
    static constexpr ChallengeRange kNormalRange{100, 300};
    static constexpr ChallengeRange kHardRange{300, 400};

    explicit ChallengeSettings(platform::KeyValueStore& store) : store(store) {}

    // Remote values as stored (a write updates the cache and the store).
    int LEVEL_UNLOCK_CHALLENGE_NORMAL();
    void LEVEL_UNLOCK_CHALLENGE_NORMAL(int value);
    int DELTA_UNLOCK_CHALLENGE_NORMAL();
    void DELTA_UNLOCK_CHALLENGE_NORMAL(int value);
    int DELTA_UNLOCK_CHALLENGE_HARD();
    void DELTA_UNLOCK_CHALLENGE_HARD(int value);
    int CHALLENGE_NORMAL_CSV_START();
    int CHALLENGE_NORMAL_CSV_END();
    int CHALLENGE_HARD_CSV_START();
    int CHALLENGE_HARD_CSV_END();
    // A plain store value: how many normal levels the player has been told about.
    int LEVEL_CHALLENGE_LAST_NOTI() const;
    void LEVEL_CHALLENGE_LAST_NOTI(int value);

    // The steps as used: a remote step of 0 or less counts as the built-in one.
    int NormalStep();
    int HardStep();
    // LEVEL_UNLOCK_CHALLENGE_NORMAL + normal step x max(0, count - 1), clamped to the int range.
    int HardBase(int countNormalUnlockHard);
    ChallengeRange Range(ModeChallenge mode);
    static ChallengeRange DefaultRange(ModeChallenge mode) {
        return mode == ModeChallenge::Hard ? kHardRange : kNormalRange;
    }

private:
    int cached(int& copy, std::string_view key, int initial, int readBelow);
    void write(int& copy, std::string_view key, int value);

    platform::KeyValueStore& store;
    int levelUnlockNormal = -1, deltaNormal = -1, deltaHard = -1;
    int normalStart = -1, normalEnd = -1, hardStart = -1, hardEnd = -1;
};

class ChallengeData {
public:
    ChallengeData(platform::KeyValueStore& store, economy::DataManager& data);

    ChallengeSettings& settings() { return challengeSettings; }
    economy::DataManager& dataManager() { return data; }
    ChallengeProgress& Progress(ModeChallenge mode);
    ChallengeProgress& Normal() { return Progress(ModeChallenge::Normal); }
    ChallengeProgress& Hard() { return Progress(ModeChallenge::Hard); }

    // Normal levels whose campaign requirement is passed at this LevelUnlock.
    int PassedRequirementCount(int levelUnlock);
    // The home screen's challenge badge, and what the normal tab does to it.
    bool ShowBadge(int levelUnlock);
    void ClearBadge(int levelUnlock);
    // The hard tab opens once this many normal levels are complete.
    int CountNormalUnlockHard() const;
    bool HardOpen() { return Normal().CompletedCount() >= CountNormalUnlockHard(); }
    // The coin price of a level (a negative remote price counts as 0) and a win's reward.
    int Price() const;
    int Reward() const;

    // Starts a level of a mode through the mode table (set by the app). False, logged, with the
    // mode's level cleared, when neither the level's text nor any fallback can be played:
    // the screen then stays where it is.
    void SetModeTable(ModeTable* modeTable) { table = modeTable; }
    bool Play(ModeChallenge mode, int level);

    // The level last started from the challenge screen (0 for none), shared by its tiles.
    int levelPlay = 0;
    // Test controls for the device tools: forget the level just played; mark normal 1..11 won.
    void ResetLevelPlay() { levelPlay = 0; }
    void FakeLevelPlay() { Normal().ResetComplete(11); }

private:
    platform::KeyValueStore& store;
    economy::DataManager& data;
    ChallengeSettings challengeSettings;
    ModeTable* table = nullptr;
    std::unique_ptr<ChallengeProgress> normal, hard;
};

}  // namespace tt::modes
