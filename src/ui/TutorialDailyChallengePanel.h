#pragma once

// Stands in for the daily challenge tutorial pages until it is built.

#include "ui/PlaceholderPanel.h"

namespace tt::ui {

class TutorialDailyChallengePanel : public PlaceholderPanel {
public:
    static TutorialDailyChallengePanel& Build(UIManager& ui, platform::Node& root) {
        return BuildAs<TutorialDailyChallengePanel>(ui, root, "TutorialDailyChallengePanel");
    }
};

}  // namespace tt::ui
