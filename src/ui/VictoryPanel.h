#pragma once

// Stands in for the campaign victory screen until it is built.

#include "ui/PlaceholderPanel.h"

namespace tt::ui {

class VictoryPanel : public PlaceholderPanel {
public:
    static VictoryPanel& Build(UIManager& ui, platform::Node& root) {
        return BuildAs<VictoryPanel>(ui, root, "VictoryPanel");
    }
};

}  // namespace tt::ui
