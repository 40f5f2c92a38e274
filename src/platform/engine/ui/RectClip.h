#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Math.h"

namespace tt::platform {

// Clips the UI below it to this node's RectTransform: pointer hits outside the rect do not
// reach the graphics under it (a scroll view's viewport). Drawing may honour it too.
class RectClip : public ClonableComponent<RectClip> {
public:
    // Screen point inside the rect of every enabled RectClip on node and its ancestors.
    static bool passes(const Node& node, Vec2 screen);
};

}  // namespace tt::platform
