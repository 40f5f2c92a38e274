#pragma once

// Stands in for the win effect before a victory screen until it is built.

#include "ui/PlaceholderPanel.h"

namespace tt::ui {

class WinEffectPanel : public PlaceholderPanel {
public:
    static WinEffectPanel& Build(UIManager& ui, platform::Node& root) {
        return BuildAs<WinEffectPanel>(ui, root, "WinEffectPanel");
    }
};

}  // namespace tt::ui
