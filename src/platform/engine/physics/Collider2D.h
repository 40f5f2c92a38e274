#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/PointerEvents.h"

namespace tt::platform {

// A 2D shape on a node, in the node's local space (so it follows every rotation, scale and
// shear above it). Registered with the scene's PhysicsWorld while active and enabled.
// onPress, when set, runs when a touch begins on it (and no UI element is above the point).
class Collider2D : public Component, public PointerDownHandler {
public:
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o) { offset_ = o; }

    // World point inside the shape (edges count as inside).
    bool overlapPoint(Vec2 world) const;
    // Distance along the world ray to the first crossing of the shape's outline, or 0 when the
    // origin is inside; nullopt when missed within maxDistance. direction need not be unit.
    std::optional<float> raycast(Vec2 origin, Vec2 direction, float maxDistance) const;

    std::function<void()> onPress;
    void onPointerDown(PointerEvent& e) override;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D& o) : Component(o), PointerDownHandler(), offset_(o.offset_) {}
    void onEnable() override;
    void onDisable() override;

    // In local space.
    virtual bool containsLocal(Vec2 p) const = 0;
    // Local segment p0 + t (p1 - p0), t in 0..1: smallest t where it crosses the outline.
    virtual std::optional<float> intersectLocal(Vec2 p0, Vec2 p1) const = 0;

private:
    Vec2 offset_{};
};

class BoxCollider2D : public ClonableComponent<BoxCollider2D, Collider2D> {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size) : size_(size) {}
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }

protected:
    bool containsLocal(Vec2 p) const override;
    std::optional<float> intersectLocal(Vec2 p0, Vec2 p1) const override;

private:
    Vec2 size_{1.0f, 1.0f};
};

class CircleCollider2D : public ClonableComponent<CircleCollider2D, Collider2D> {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) : radius_(radius) {}
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r; }

protected:
    bool containsLocal(Vec2 p) const override;
    std::optional<float> intersectLocal(Vec2 p0, Vec2 p1) const override;

private:
    float radius_ = 0.5f;
};

// A simple polygon (convex or not, no self-crossing), points in order.
class PolygonCollider2D : public ClonableComponent<PolygonCollider2D, Collider2D> {
public:
    PolygonCollider2D() = default;
    explicit PolygonCollider2D(std::vector<Vec2> points) : points_(std::move(points)) {}
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> p) { points_ = std::move(p); }

protected:
    bool containsLocal(Vec2 p) const override;
    std::optional<float> intersectLocal(Vec2 p0, Vec2 p1) const override;

private:
    std::vector<Vec2> points_;
};

}  // namespace tt::platform
