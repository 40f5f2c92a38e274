#pragma once

// Stands in for the campaign level map until it is built.

#include "ui/PlaceholderPanel.h"

namespace tt::ui {

class SelectLevelPanel : public PlaceholderPanel {
public:
    static SelectLevelPanel& Build(UIManager& ui, platform::Node& root) {
        return BuildAs<SelectLevelPanel>(ui, root, "SelectLevelPanel");
    }
};

}  // namespace tt::ui
