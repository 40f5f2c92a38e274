#pragma once

// The normal and hard challenge modes: numbered levels from the "Challenge/" texts, played
// against the clock of the gameplay screen; a win marks the level complete and opens the
// challenge victory screen.

#include <functional>
#include <string>

#include "modes/ChallengeData.h"
#include "modes/GameMode.h"
#include "modes/LevelTextSource.h"

namespace tt::modes {

// The challenge victory as the panel manager shows it: the win effect, the challenge victory
// screen (which pays the reward and returns to the challenge screen), then `close`.
class ChallengeVictoryFlow {
public:
    virtual ~ChallengeVictoryFlow() = default;
    virtual void ActiveVictoryModeChallengePanel(std::function<void()> close) = 0;
};

// The text of challenge level n: "Challenge/{GetLevelChallengeCsv(n, START, END)}", else
// "Challenge/{START}", else the same two over the built-in range (a remote range may name
// files that are not shipped). Empty, logged, when none of them can be played.
std::string LoadChallengeLevelText(const LevelTextSource& texts, ChallengeSettings& settings,
                                   ModeChallenge mode, int n);

class ChallengeMode : public GameMode {
public:
    // winInterstitial shows the win's interstitial and then runs its argument.
    using Interstitial = std::function<void(std::function<void()> then)>;
    ChallengeMode(play::PlayAnalytics& analytics, const LevelTextSource& texts,
                  ChallengeData& challenges, ChallengeVictoryFlow& victory,
                  Interstitial winInterstitial = {});

    virtual ModeChallenge GetModeChallenge() const = 0;
    ChallengeProgress& progress() { return challenges.Progress(GetModeChallenge()); }

    std::string GetLevelText(int n) override;
    bool IsSpecialLevel() const override { return true; }
    // Marks the level complete at once, then the victory; the win interstitial after it.
    void ShowVictory(std::function<void()> callback) override;

private:
    const LevelTextSource& texts;
    ChallengeData& challenges;
    ChallengeVictoryFlow& victory;
    Interstitial winInterstitial;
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
