#pragma once

// Stands in for the privacy prompt until it is built.

#include "ui/PlaceholderPanel.h"

namespace tt::ui {

class PrivacyPanel : public PlaceholderPanel {
public:
    static PrivacyPanel& Build(UIManager& ui, platform::Node& root) {
        return BuildAs<PrivacyPanel>(ui, root, "PrivacyPanel");
    }
};

}  // namespace tt::ui
