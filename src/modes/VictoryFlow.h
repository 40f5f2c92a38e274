#pragma once

// The victory entries the modes call when a level is won. Each plays the win effect, opens
// the mode's victory screen and then runs `close` (the mode's own action: the interstitial,
// closing the board). The app points the relay at the screens; a run without screens goes
// straight to `close` and then to the run's own next step.

#include <functional>

namespace tt::modes {

class VictoryFlow {
public:
    virtual ~VictoryFlow() = default;
    // The campaign's: the victory screen with its rewards; its Next starts the next level.
    virtual void ActiveVictoryPanel(int playedLevel, std::function<void()> close) = 0;
    // The daily challenge's: its Claim goes back to the calendar.
    virtual void ActiveVictoryDailyChallengePanel(std::function<void()> close) = 0;
    // The normal and hard challenges': Claim or the doubled claim, then the challenge screen.
    virtual void ActiveVictoryModeChallengePanel(std::function<void()> close) = 0;
};

// What the modes hold: forwards to the screens once they exist.
class VictoryFlowRelay : public VictoryFlow {
public:
    void SetTarget(VictoryFlow* screens) { target = screens; }
    // Runs when a victory starts (the autoplay counts its wins here).
    void SetOnVictory(std::function<void()> hook) { onVictory = std::move(hook); }
    // Without screens: what follows a campaign win once `close` ran.
    void SetWithoutScreens(std::function<void(int playedLevel)> next) {
        withoutScreens = std::move(next);
    }

    void ActiveVictoryPanel(int playedLevel, std::function<void()> close) override {
        if (onVictory) onVictory();
        if (target) return target->ActiveVictoryPanel(playedLevel, std::move(close));
        if (close) close();
        if (withoutScreens) withoutScreens(playedLevel);
    }
    void ActiveVictoryDailyChallengePanel(std::function<void()> close) override {
        if (onVictory) onVictory();
        if (target) return target->ActiveVictoryDailyChallengePanel(std::move(close));
        if (close) close();
    }
    void ActiveVictoryModeChallengePanel(std::function<void()> close) override {
        if (onVictory) onVictory();
        if (target) return target->ActiveVictoryModeChallengePanel(std::move(close));
        if (close) close();
    }

private:
    VictoryFlow* target = nullptr;
    std::function<void()> onVictory;
    std::function<void(int)> withoutScreens;
};

}  // namespace tt::modes
