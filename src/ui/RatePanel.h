#pragma once

// Stands in for the rating prompt until it is built.

#include "ui/PlaceholderPanel.h"

namespace tt::ui {

class RatePanel : public PlaceholderPanel {
public:
    static RatePanel& Build(UIManager& ui, platform::Node& root) {
        return BuildAs<RatePanel>(ui, root, "RatePanel");
    }
};

}  // namespace tt::ui
