#pragma once

// The daily challenge's victory screen: a star, the day's coins and Claim, which goes back to
// the calendar.

#include "platform/engine/render/Image.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Colour.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"
#include "ui/AnimationText.h"

namespace tt::ui {

class UIManager;

class VictoryDailyChallengePanel : public platform::Component {
public:
    explicit VictoryDailyChallengePanel(UIManager& ui) : ui(ui) {}
    static VictoryDailyChallengePanel& Build(UIManager& ui, platform::Node& root);

    // Acts once per opening.
    void OnClickClaim();

    platform::WeakRef<platform::Image> bg, bgBlack;
    platform::Colour colorBgStart = platform::Colour::fromBytes(255, 196, 120);
    float timeColorBg = 1.0f;
    platform::NodeHandle buttonClaim, star, pos1, title;
    platform::WeakRef<platform::Text> textDailyReward;
    platform::WeakRef<AnimationText> animationText;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    UIManager& ui;
    bool claimed = false;
};

}  // namespace tt::ui
