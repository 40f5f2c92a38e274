#pragma once

// The normal and hard challenge modes: numbered levels from the "Challenge/" texts, played
// against the clock of the gameplay screen; a win marks the level complete and opens the
// challenge victory screen.

#include <functional>
#include <string>

#include "modes/ChallengeData.h"
#include "modes/GameMode.h"
#include "modes/LevelTextSource.h"
#include "modes/VictoryFlow.h"

namespace tt::modes {

// The text of challenge level n: "Challenge/{GetLevelChallengeCsv(n, START, END)}", else
// "Challenge/{START}", else the same two over the built-in range (a remote range may name
// files that are not shipped). Empty, logged, when none of them can be played. *file, when
// given, is the number of the text returned (0 for none).
std::string LoadChallengeLevelText(const LevelTextSource& texts, ChallengeSettings& settings,
                                   ModeChallenge mode, int n, int* file = nullptr);

class ChallengeMode : public GameMode {
public:
    ChallengeMode(play::PlayAnalytics& analytics, const LevelTextSource& texts,
                  ChallengeData& challenges, VictoryFlow& victory);

    virtual ModeChallenge GetModeChallenge() const = 0;
    ChallengeProgress& progress() { return challenges.Progress(GetModeChallenge()); }

    std::string GetLevelText(int n) override;
    // The "Challenge/" text the level last read plays (0 before any): its par is that text's.
    int PlayedFile() const { return playedFile; }
    bool IsSpecialLevel() const override { return true; }
    // Marks the level complete at once, then the challenge victory (its screen pays the reward).
    void ShowVictory(std::function<void()> callback) override;

private:
    const LevelTextSource& texts;
    ChallengeData& challenges;
    VictoryFlow& victory;
    int playedFile = 0;
};

class NormalChallengeMode : public ChallengeMode {
public:
    using ChallengeMode::ChallengeMode;
    Mode GetMode() const override { return Mode::ChallenegeNormal; }
    ModeChallenge GetModeChallenge() const override { return ModeChallenge::Normal; }
};

class HardChallengeMode : public ChallengeMode {
public:
    using ChallengeMode::ChallengeMode;
    Mode GetMode() const override { return Mode::ChallenegeHard; }
    ModeChallenge GetModeChallenge() const override { return ModeChallenge::Hard; }
};

}  // namespace tt::modes
