/*
 * Keeps the list of registered colliders and answers point and ray queries by asking them one by
 * one. Point hits are ordered by depth, ray hits by distance and then depth, and the single-result
 * queries return the first of the full list. Registration order settles the remaining ties, so
 * colliders_ must keep it.
 */
#include "platform/engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/scene/Node.h"

namespace tt::platform {

// Adding a collider twice has no effect, so it cannot appear twice in a result.
void PhysicsWorld::add(Collider2D* c) {
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end())
        colliders_.push_back(c);
}

void PhysicsWorld::remove(Collider2D* c) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
}

// Example: A at z -1, then B and C at z 0, registered in that order, reverse to C, B, A and sort
// to A, C, B.
std::vector<Collider2D*> PhysicsWorld::frontToBack(std::vector<Collider2D*> list) const {
    // Later registration first, then a stable sort by z keeps that among equal z.
    std::reverse(list.begin(), list.end());
    std::stable_sort(list.begin(), list.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->node().worldPosition().z < b->node().worldPosition().z;
    });
    return list;
}

std::vector<Collider2D*> PhysicsWorld::overlapPointAll(Vec2 world) const {
    std::vector<Collider2D*> hits;
    for (Collider2D* c : colliders_)
        if (c->isActiveAndEnabled() && c->overlapPoint(world)) hits.push_back(c);
    return frontToBack(std::move(hits));
}

Collider2D* PhysicsWorld::overlapPoint(Vec2 world) const {
    const auto hits = overlapPointAll(world);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<RaycastHit2D> PhysicsWorld::raycastAll(Vec2 origin, Vec2 direction,
                                                   float maxDistance) const {
    std::vector<RaycastHit2D> hits;
    const float len = direction.length();
    // A zero direction gives a zero unit, so a collider around the origin is reported with the
    // origin as its point and distance 0.
    const Vec2 unit = len > 0.0f ? direction / len : Vec2{};
    for (Collider2D* c : colliders_) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto d = c->raycast(origin, direction, maxDistance))
            hits.push_back({c, origin + unit * *d, *d});
    }
    std::reverse(hits.begin(), hits.end());
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        // Distances tie at 0 for colliders that all contain the origin; the lower z then comes
        // first, and after it the later registration, thanks to the reverse above.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->node().worldPosition().z < b.collider->node().worldPosition().z;
    });
    return hits;
}

std::optional<RaycastHit2D> PhysicsWorld::raycast(Vec2 origin, Vec2 direction,
                                                  float maxDistance) const {
    auto hits = raycastAll(origin, direction, maxDistance);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace tt::platform
