#pragma once

// Stands in for the pop-up announcing the challenge modes until it is built.

#include "ui/PlaceholderPanel.h"

namespace tt::ui {

class UnlockModeChallengePanel : public PlaceholderPanel {
public:
    static UnlockModeChallengePanel& Build(UIManager& ui, platform::Node& root) {
        return BuildAs<UnlockModeChallengePanel>(ui, root, "UnlockModeChallengePanel");
    }
};

}  // namespace tt::ui
