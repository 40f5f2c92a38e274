#pragma once

#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Math.h"

namespace tt::platform {

// A shape that drawables can be clipped to (Drawable::setMask): a convex polygon in the
// node's local space. Tube glass, progress bars and card windows are all convex; a concave
// shape would need splitting into several masks.
class Mask2D : public ClonableComponent<Mask2D> {
public:
    Mask2D() = default;
    explicit Mask2D(std::vector<Vec2> polygon) { setPolygon(std::move(polygon)); }

    // Refused (false, shape kept) when the polygon is not convex.
    bool setPolygon(std::vector<Vec2> polygon);
    void setRect(Rect rect);
    // A box with rounded lower corners: the inside of a tube.
    void setRoundedBottomBox(float width, float height, float radius, int segments = 8);
    const std::vector<Vec2>& polygon() const { return shape; }

    std::vector<Vec2> worldPolygon() const;

private:
    std::vector<Vec2> shape;
};

}  // namespace tt::platform
