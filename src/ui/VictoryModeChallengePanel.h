#pragma once

// The normal and hard challenges' victory screen: REWARD_LEVEL_CHALLENGE coins, doubled by a
// rewarded video, then back to the challenge screen.

#include "platform/engine/render/Text.h"
#include "platform/engine/scene/NodeHandle.h"
#include "ui/VictoryClaimScreen.h"

namespace tt::ui {

class VictoryModeChallengePanel : public VictoryClaimScreen {
public:
    explicit VictoryModeChallengePanel(UIManager& ui) : VictoryClaimScreen(ui) {}
    static VictoryModeChallengePanel& Build(UIManager& ui, platform::Node& root);

    // Pays x times the reward and leaves; only the first claim of an opening pays.
    void Claim(int x);
    void OnClickClaim() override { Claim(1); }
    void OnClickX2();

    platform::NodeHandle buttonX2, rewardBox;
    platform::WeakRef<platform::Text> textCoinReward, textCoinX2, textClaimX;

protected:
    void onEnable() override;

private:
    bool videoAsked = false;
};

}  // namespace tt::ui
