/*
 * Holds a convex outline in node space and hands it out in world space for clipping. The setters
 * replace the whole outline, and worldPolygon applies the node's current matrix on each call, so
 * the result follows a moving node.
 */
#include "platform/engine/render/Mask2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/Geometry.h"
#include "platform/engine/scene/Node.h"

namespace tt::platform {

bool Mask2D::setPolygon(std::vector<Vec2> polygon) {
    if (!isConvex(polygon)) {
        return false;
    }
    shape = std::move(polygon);
    return true;
}

void Mask2D::setRect(Rect rect) {
    shape = {rect.min(), {rect.x + rect.width, rect.y}, rect.max(), {rect.x, rect.y + rect.height}};
}

void Mask2D::setRoundedBottomBox(float width, float height, float radius, int segments) {
    const float hw = width * 0.5f;
    // The corners can't be wider than half the box, so at the limit the two arcs meet in the
    // middle of the floor.
    radius = std::clamp(radius, 0.0f, hw);
    segments = std::max(1, segments);
    shape.clear();
    shape.push_back({-hw, height});
    // Left corner, from the side wall down to the floor, then the right corner back up.
    for (int i = 0; i <= segments; ++i) {
        // Half a turn to three quarters: with hw = 1 and radius = 0.5 the arc runs from (-1, 0.5)
        // to (-0.5, 0).
        const float a = kPi + (kPi * 0.5f) * static_cast<float>(i) / static_cast<float>(segments);
        shape.push_back({-hw + radius + radius * std::cos(a), radius + radius * std::sin(a)});
    }
    for (int i = 0; i <= segments; ++i) {
        const float a =
            kPi * 1.5f + (kPi * 0.5f) * static_cast<float>(i) / static_cast<float>(segments);
        shape.push_back({hw - radius + radius * std::cos(a), radius + radius * std::sin(a)});
    }
    shape.push_back({hw, height});
    // Drop repeated points where the radius equals the half width.
    shape.erase(std::unique(shape.begin(), shape.end(),
                            [](Vec2 a, Vec2 b) {
                                // The tolerance absorbs rounding in sin and cos where the arcs
                                // meet. With a radius of 0 each arc collapses to a single point
                                // here too.
                                return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f;
                            }),
                shape.end());
}

std::vector<Vec2> Mask2D::worldPolygon() const {
    std::vector<Vec2> out;
    out.reserve(shape.size());
    const Affine2& m = node().worldMatrix();
    for (Vec2 p : shape) {
        out.push_back(m.apply(p));
    }
    return out;
}

}  // namespace tt::platform
