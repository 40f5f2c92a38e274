#pragma once

#include "platform/engine/scene/Colour.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Math.h"

namespace tt::platform {

// Orthographic camera on a node: it looks down -z at the node's world x/y, shows
// 2 * orthographicSize world units of height, and the width follows the screen's aspect.
// The first enabled camera becomes the scene's main camera. Rotation of the node is ignored.
class Camera : public ClonableComponent<Camera> {
public:
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float halfHeight);
    Colour background() const { return background_; }
    void setBackground(Colour c) { background_ = c; }

    // Screen pixels (origin bottom-left, y up) <-> world units, for the scene's screen size.
    Vec2 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec2 world) const;
    // Pixels per world unit.
    float pixelsPerUnit() const;
    // World rectangle seen by the camera.
    Rect worldView() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    float orthographicSize_ = 5.0f;
    Colour background_{0, 0, 0, 1};
};

}  // namespace tt::platform
