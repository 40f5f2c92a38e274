/*
 * Joins a widget's own switch, its active state and the CanvasGroups above it into one answer.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/scene/Node.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace tt::platform {

bool Selectable::isInteractable() const {
    return interactable_ && isActiveAndEnabled() && !destroying() &&
           CanvasGroup::interactableFor(node());
}

}  // namespace tt::platform
