#pragma once

// The daily challenge's victory screen: a star, the day's coins and Claim, which goes back to
// the calendar.

#include "platform/engine/render/Text.h"
#include "platform/engine/scene/NodeHandle.h"
#include "ui/VictoryClaimScreen.h"

namespace tt::ui {

class VictoryDailyChallengePanel : public VictoryClaimScreen {
public:
    explicit VictoryDailyChallengePanel(UIManager& ui) : VictoryClaimScreen(ui) {}
    static VictoryDailyChallengePanel& Build(UIManager& ui, platform::Node& root);

    // Acts once per opening.
    void OnClickClaim() override;

    platform::NodeHandle star;
    platform::WeakRef<platform::Text> textDailyReward;

protected:
    void onEnable() override;
};

}  // namespace tt::ui
