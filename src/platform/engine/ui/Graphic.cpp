/*
 * Combines a graphic's own settings with the CanvasGroups around it, worked out afresh on each
 * call, so group changes need no notification.
 */
#include "platform/engine/ui/Graphic.h"

#include "platform/engine/scene/Node.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"

namespace tt::platform {

Colour Graphic::effectiveColour() const {
    Colour c = colour_;
    c.a *= CanvasGroup::alphaFor(node());
    return c;
}

bool Graphic::catchesPointer() const {
    return raycastTarget_ && isActiveAndEnabled() && node().getComponent<RectTransform>() &&
           CanvasGroup::blocksRaycastsFor(node());
}

}  // namespace tt::platform
