#include "platform/engine/scene/Camera.h"

#include <cmath>

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"

namespace tt::platform {

void Camera::setOrthographicSize(float halfHeight) {
    if (std::isfinite(halfHeight) && halfHeight > 0.0f) orthographicSize_ = halfHeight;
}

float Camera::pixelsPerUnit() const {
    const Scene* s = scene();
    const float h = s ? static_cast<float>(s->screen().height) : 1280.0f;
    return h / (2.0f * orthographicSize_);
}

Vec2 Camera::screenToWorld(Vec2 screen) const {
    const Scene* s = scene();
    const Vec2 size =
        s ? Vec2{float(s->screen().width), float(s->screen().height)} : Vec2{720, 1280};
    const Vec3 p = node().worldPosition();
    return p.xy() + (screen - size * 0.5f) / pixelsPerUnit();
}

Vec2 Camera::worldToScreen(Vec2 world) const {
    const Scene* s = scene();
    const Vec2 size =
        s ? Vec2{float(s->screen().width), float(s->screen().height)} : Vec2{720, 1280};
    const Vec3 p = node().worldPosition();
    return (world - p.xy()) * pixelsPerUnit() + size * 0.5f;
}

Rect Camera::worldView() const {
    const Vec2 bl = screenToWorld({0, 0});
    const Scene* s = scene();
    const Vec2 size =
        s ? Vec2{float(s->screen().width), float(s->screen().height)} : Vec2{720, 1280};
    const Vec2 tr = screenToWorld(size);
    return {bl.x, bl.y, tr.x - bl.x, tr.y - bl.y};
}

void Camera::onEnable() {
    if (Scene* s = scene(); s && !s->mainCamera()) s->setMainCamera(this);
}

void Camera::onDisable() {
    if (Scene* s = scene(); s && s->mainCamera() == this) s->setMainCamera(nullptr);
}

}  // namespace tt::platform
