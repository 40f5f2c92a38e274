/*
 * Walks from the node up to the root and fails as soon as one enabled clip's rect excludes the
 * point, so nested clips act as their intersection.
 */
#include "platform/engine/ui/RectClip.h"

#include "platform/engine/scene/Node.h"
#include "platform/engine/ui/RectTransform.h"

namespace tt::platform {

bool RectClip::passes(const Node& node, Vec2 screen) {
    for (const Node* n = &node; n; n = n->parent()) {
        const RectClip* clip = n->getComponent<RectClip>();
        if (!clip || !clip->enabled()) continue;
        const RectTransform* rt = n->getComponent<RectTransform>();
        // A clip without a RectTransform beside it limits nothing.
        if (rt && !rt->containsScreenPoint(screen)) return false;
    }
    return true;
}

}  // namespace tt::platform
