#pragma once

// Stands in for the skins and themes screen until it is built.

#include "ui/PlaceholderPanel.h"

namespace tt::ui {

class SkinPanel : public PlaceholderPanel {
public:
    static SkinPanel& Build(UIManager& ui, platform::Node& root) {
        return BuildAs<SkinPanel>(ui, root, "SkinPanel");
    }
};

}  // namespace tt::ui
