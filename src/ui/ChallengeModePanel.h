#pragma once

// Stands in for the challenge mode level screen until it is built.

#include "ui/PlaceholderPanel.h"

namespace tt::ui {

class ChallengeModePanel : public PlaceholderPanel {
public:
    static ChallengeModePanel& Build(UIManager& ui, platform::Node& root) {
        return BuildAs<ChallengeModePanel>(ui, root, "ChallengeModePanel");
    }
};

}  // namespace tt::ui
