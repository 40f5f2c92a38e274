#pragma once

// The normal and hard challenges' victory screen: REWARD_LEVEL_CHALLENGE coins, doubled by a
// rewarded video, then back to the challenge screen.

#include "platform/engine/render/Image.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Colour.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"
#include "ui/AnimationText.h"

namespace tt::ui {

class UIManager;

class VictoryModeChallengePanel : public platform::Component {
public:
    explicit VictoryModeChallengePanel(UIManager& ui) : ui(ui) {}
    static VictoryModeChallengePanel& Build(UIManager& ui, platform::Node& root);

    // Pays x times the reward and leaves; only the first claim of an opening pays.
    void Claim(int x);
    void OnClickClaim() { Claim(1); }
    void OnClickX2();

    platform::WeakRef<platform::Image> bg, bgBlack;
    platform::Colour colorBgStart = platform::Colour::fromBytes(255, 196, 120);
    float timeColorBg = 1.0f;
    platform::NodeHandle buttonClaim, buttonX2, rewardBox, pos1, title;
    platform::WeakRef<platform::Text> textCoinReward, textCoinX2, textClaimX;
    platform::WeakRef<AnimationText> animationText;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    UIManager& ui;
    bool claimed = false;
    bool videoAsked = false;
};

}  // namespace tt::ui
