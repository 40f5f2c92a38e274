/*
 * Answers what the CanvasGroups on a node and its ancestors add up to, by walking the parent chain
 * on each query and caching nothing.
 */
#include "platform/engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace tt::platform {

void CanvasGroup::setAlpha(float a) {
    // NaN and infinity leave the old alpha in place; clamp would let NaN through.
    if (std::isfinite(a)) alpha_ = std::clamp(a, 0.0f, 1.0f);
}

namespace {
template <class Fn>
void walkGroups(const Node& node, Fn fn) {
    for (const Node* n = &node; n; n = n->parent()) {
        bool stop = false;
        for (CanvasGroup* g : n->getComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            fn(*g);
            if (g->ignoreParentGroups()) stop = true;
        }
        // Checked after the whole node, so sibling groups on it still count whatever their order.
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::alphaFor(const Node& node) {
    float a = 1.0f;
    walkGroups(node, [&](const CanvasGroup& g) { a *= g.alpha_; });
    return a;
}

bool CanvasGroup::interactableFor(const Node& node) {
    bool on = true;
    walkGroups(node, [&](const CanvasGroup& g) { on = on && g.interactable_; });
    return on;
}

bool CanvasGroup::blocksRaycastsFor(const Node& node) {
    bool on = true;
    walkGroups(node, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts_; });
    return on;
}

}  // namespace tt::platform
