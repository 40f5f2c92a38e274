#pragma once

// Keeps the pinned rectangles inside the display's safe area (the part no notch, rounded corner
// or home bar covers). Sits on a stretched rect whose width is the canvas width; each pinned
// rect is stretched over its parent less the covered edges, in canvas units. Applied when
// enabled and again on any frame where the safe area or the screen changed.

#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/NodeHandle.h"

namespace tt::platform {
class RectTransform;
}

namespace tt::device {

class PinToSafeArea : public platform::Component {
public:
    void Pin(platform::Node& rect);
    void ApplySafeArea();
    platform::Rect lastSafeArea;

protected:
    void onEnable() override;
    void update() override;

private:
    std::vector<platform::NodeHandle> pinnedRects;
    int lastWidth = -1;
    int lastHeight = -1;
};

}  // namespace tt::device
