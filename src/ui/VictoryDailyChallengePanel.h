#pragma once

// Stands in for the daily challenge victory screen until it is built.

#include "ui/PlaceholderPanel.h"

namespace tt::ui {

class VictoryDailyChallengePanel : public PlaceholderPanel {
public:
    static VictoryDailyChallengePanel& Build(UIManager& ui, platform::Node& root) {
        return BuildAs<VictoryDailyChallengePanel>(ui, root, "VictoryDailyChallengePanel");
    }
};

}  // namespace tt::ui
