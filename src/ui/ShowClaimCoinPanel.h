#pragma once

// Stands in for the coin claim overlay until it is built.

#include "ui/PlaceholderPanel.h"

namespace tt::ui {

class ShowClaimCoinPanel : public PlaceholderPanel {
public:
    static ShowClaimCoinPanel& Build(UIManager& ui, platform::Node& root) {
        return BuildAs<ShowClaimCoinPanel>(ui, root, "ShowClaimCoinPanel");
    }
};

}  // namespace tt::ui
