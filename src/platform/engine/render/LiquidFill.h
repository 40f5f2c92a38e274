#pragma once

#include <span>
#include <vector>

#include "platform/engine/scene/Math.h"

namespace tt::platform {

// Liquid in a tilted glass stays level: given the glass's inside as a convex polygon in world
// space, these find the height of a horizontal surface that holds a given area, and the part
// of the polygon below a height. A liquid band is then a wide rectangle between two such
// heights, clipped to the glass by a Mask2D.

float polygonArea(std::span<const Vec2> polygon);
// The part of a convex polygon at or below height y (empty when all of it is above).
std::vector<Vec2> clipBelow(std::span<const Vec2> polygon, float y);
// Height of the surface that holds `area` (clamped to the polygon's own area).
float levelForArea(std::span<const Vec2> polygon, float area);

}  // namespace tt::platform
