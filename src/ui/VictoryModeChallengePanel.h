#pragma once

// Stands in for the challenge mode victory screen until it is built.

#include "ui/PlaceholderPanel.h"

namespace tt::ui {

class VictoryModeChallengePanel : public PlaceholderPanel {
public:
    static VictoryModeChallengePanel& Build(UIManager& ui, platform::Node& root) {
        return BuildAs<VictoryModeChallengePanel>(ui, root, "VictoryModeChallengePanel");
    }
};

}  // namespace tt::ui
