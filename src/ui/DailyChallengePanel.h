#pragma once

// Stands in for the daily challenge calendar until it is built.

#include "ui/PlaceholderPanel.h"

namespace tt::ui {

class DailyChallengePanel : public PlaceholderPanel {
public:
    static DailyChallengePanel& Build(UIManager& ui, platform::Node& root) {
        return BuildAs<DailyChallengePanel>(ui, root, "DailyChallengePanel");
    }
};

}  // namespace tt::ui
