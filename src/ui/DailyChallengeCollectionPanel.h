#pragma once

// Stands in for the daily challenge cup collection until it is built.

#include "ui/PlaceholderPanel.h"

namespace tt::ui {

class DailyChallengeCollectionPanel : public PlaceholderPanel {
public:
    static DailyChallengeCollectionPanel& Build(UIManager& ui, platform::Node& root) {
        return BuildAs<DailyChallengeCollectionPanel>(ui, root, "DailyChallengeCollectionPanel");
    }
};

}  // namespace tt::ui
