#pragma once

// Staggered pop-in of a group: each time its node is enabled every item drops to scale 0 and
// grows back to 1 over 0.8 s (OutBack, real time), one after another with 0.1 s between the
// end of one and the start of the next, or all at once.

#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"

namespace tt::ui {

class SmoothUI : public platform::Component {
public:
    static constexpr float kGrowSeconds = 0.8f;
    static constexpr float kGapSeconds = 0.1f;

    std::vector<platform::NodeHandle> items;
    bool oneByOne = true;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace tt::ui
