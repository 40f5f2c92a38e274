/*
 * Averages a rect's corners into one screen point and ray-casts the UI there, so the answer
 * follows whatever lies on top at that moment.
 */
#include "ui/TapReach.h"

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace tt::ui {

using namespace platform;

bool TapPoint(const Node& target, Vec2& point) {
    const auto* rect = target.getComponent<RectTransform>();
    if (rect == nullptr) return false;
    Vec2 corners[4];
    rect->worldCorners(corners);
    // Corners 0 and 2 are diagonal: (10, 20) and (110, 60) give (60, 40).
    point = {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    return true;
}

bool TapReaches(Scene& scene, const Node& target) {
    Vec2 middle;
    if (!target.activeInHierarchy() || !TapPoint(target, middle)) return false;
    Graphic* hit = scene.events().raycastUi(middle);
    // The hit may be a child such as a label, so the parents are searched too.
    for (const Node* n = hit ? &hit->node() : nullptr; n != nullptr; n = n->parent())
        if (n == &target) return true;
    return false;
}

}  // namespace tt::ui
