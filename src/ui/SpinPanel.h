#pragma once

// Stands in for the lucky spin until it is built.

#include "ui/PlaceholderPanel.h"

namespace tt::ui {

class SpinPanel : public PlaceholderPanel {
public:
    static SpinPanel& Build(UIManager& ui, platform::Node& root) {
        return BuildAs<SpinPanel>(ui, root, "SpinPanel");
    }
};

}  // namespace tt::ui
