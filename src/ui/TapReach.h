#pragma once

// Where a finger lands on a screen element, and whether a tap there would reach it now:
// what the keyboard's shortcuts and the autoplay check before they press anything, so they
// do exactly what the player's tap would (nothing when a pop-up or a fade covers it).

#include "platform/engine/scene/Math.h"

namespace tt::platform {
class Node;
class Scene;
}  // namespace tt::platform

namespace tt::ui {

// The middle of the node's rect in screen pixels (y up); false without a rect.
bool TapPoint(const platform::Node& target, platform::Vec2& point);
// True when the node is active and the topmost UI graphic at its middle is it or lies inside it.
bool TapReaches(platform::Scene& scene, const platform::Node& target);

}  // namespace tt::ui
