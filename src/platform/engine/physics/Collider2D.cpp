/*
 * Answers point and ray queries for box, circle and polygon shapes, and registers them with the
 * scene's PhysicsWorld. The base class carries the world-space query into the node's local space
 * and subtracts the offset; containsLocal() and intersectLocal() then work on a shape around the
 * local origin. Box and polygon share the edge-by-edge crossing test, while the circle solves a
 * quadratic.
 */
#include "platform/engine/physics/Collider2D.h"

#include <cmath>

#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"

namespace tt::platform {

namespace {

// Segment p0->p1 against segment a->b: the t along p0->p1 of the crossing.
std::optional<float> segmentCross(Vec2 p0, Vec2 p1, Vec2 a, Vec2 b) {
    const Vec2 r = p1 - p0;
    const Vec2 s = b - a;
    const float denom = Vec2::cross(r, s);
    // Parallel segments, including those on one line, and segments of zero length count as no
    // crossing.
    if (denom == 0.0f) return std::nullopt;
    // Example: (0,0)->(4,0) against (1,-1)->(1,1) gives denom 8, t = 2/8 = 0.25 and u = 4/8 = 0.5,
    // so they cross at (1,0).
    const float t = Vec2::cross(a - p0, s) / denom;
    const float u = Vec2::cross(a - p0, r) / denom;
    if (t < 0.0f || t > 1.0f || u < 0.0f || u > 1.0f) return std::nullopt;
    return t;
}

std::optional<float> polygonCross(Vec2 p0, Vec2 p1, const Vec2* pts, std::size_t n) {
    std::optional<float> best;
    for (std::size_t i = 0; i < n; ++i) {
        const auto t = segmentCross(p0, p1, pts[i], pts[(i + 1) % n]);
        if (t && (!best || *t < *best)) best = t;
    }
    return best;
}

}  // namespace

bool Collider2D::overlapPoint(Vec2 world) const {
    const Affine2& m = node().worldMatrix();
    // A node scaled to zero on an axis has no inverse; its shape then contains nothing.
    if (!m.invertible()) return false;
    return containsLocal(m.inverse().apply(world) - offset_);
}

std::optional<float> Collider2D::raycast(Vec2 origin, Vec2 direction, float maxDistance) const {
    const float len = direction.length();
    // Without a direction the ray shrinks to a point test, which also avoids dividing by zero
    // below.
    if (len == 0.0f) return overlapPoint(origin) ? std::optional<float>(0.0f) : std::nullopt;
    if (overlapPoint(origin)) return 0.0f;
    const Affine2& m = node().worldMatrix();
    if (!m.invertible()) return std::nullopt;
    // A long finite segment stands in for an infinite ray.
    const float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    const Vec2 end = origin + direction / len * reach;
    const Affine2 inv = m.inverse();
    const auto t = intersectLocal(inv.apply(origin) - offset_, inv.apply(end) - offset_);
    if (!t) return std::nullopt;
    // An affine map keeps ratios along a line, so the local t holds in world space even under
    // uneven scale or shear: t 0.25 with reach 10 is 2.5 world units.
    return *t * reach;
}

void Collider2D::onPointerDown(PointerEvent& e) {
    (void)e;
    if (onPress) onPress();
}

void Collider2D::onEnable() {
    if (Scene* s = scene()) s->physics().add(this);
}

void Collider2D::onDisable() {
    if (Scene* s = scene()) s->physics().remove(this);
}

bool BoxCollider2D::containsLocal(Vec2 p) const {
    return std::fabs(p.x) <= size_.x * 0.5f && std::fabs(p.y) <= size_.y * 0.5f;
}

std::optional<float> BoxCollider2D::intersectLocal(Vec2 p0, Vec2 p1) const {
    const float hx = size_.x * 0.5f, hy = size_.y * 0.5f;
    // Corners must follow the outline, since polygonCross joins neighbours and closes the last to
    // the first.
    const Vec2 pts[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    return polygonCross(p0, p1, pts, 4);
}

bool CircleCollider2D::containsLocal(Vec2 p) const {
    return Vec2::dot(p, p) <= radius_ * radius_;
}

std::optional<float> CircleCollider2D::intersectLocal(Vec2 p0, Vec2 p1) const {
    const Vec2 d = p1 - p0;
    const float a = Vec2::dot(d, d);
    const float b = 2.0f * Vec2::dot(p0, d);
    const float c = Vec2::dot(p0, p0) - radius_ * radius_;
    const float disc = b * b - 4.0f * a * c;
    if (a == 0.0f || disc < 0.0f) return std::nullopt;
    // The smaller root is the entry point. raycast() has already handled an origin inside, so a
    // negative root here means the circle lies behind. Example: (-2,0)->(2,0) with radius 1 gives
    // a 16, b -16, c 3, disc 64 and t = 8/32 = 0.25.
    const float t = (-b - std::sqrt(disc)) / (2.0f * a);
    if (t < 0.0f || t > 1.0f) return std::nullopt;
    return t;
}

bool PolygonCollider2D::containsLocal(Vec2 p) const {
    const std::size_t n = points_.size();
    if (n < 3) return false;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = points_[i], b = points_[j];
        // Points on an edge count as inside.
        const Vec2 ab = b - a;
        const float along = Vec2::dot(p - a, ab);
        // The cross product is distance times edge length, so the tolerance grows with the length
        // too.
        if (std::fabs(Vec2::cross(ab, p - a)) <= 1e-6f * (ab.length() + 1.0f) && along >= 0.0f &&
            along <= Vec2::dot(ab, ab))
            return true;
        // Even-odd rule: each edge crossed to the right of p flips the result. Comparing with > on
        // both ends counts a shared corner once and skips level edges, so b.y - a.y is never zero
        // here.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

std::optional<float> PolygonCollider2D::intersectLocal(Vec2 p0, Vec2 p1) const {
    if (points_.size() < 3) return std::nullopt;
    return polygonCross(p0, p1, points_.data(), points_.size());
}

}  // namespace tt::platform
