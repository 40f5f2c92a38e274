#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/SceneSystem.h"

namespace tt::platform {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    float distance = 0.0f;
};

// The active colliders of a scene (scene.physics()) and the queries over them, all in world
// units. Results in front-to-back order: lower world z first (the camera looks towards +z),
// then the later-registered collider first.
class PhysicsWorld : public SceneSystem {
public:
    Collider2D* overlapPoint(Vec2 world) const;
    std::vector<Collider2D*> overlapPointAll(Vec2 world) const;
    // First hit along the ray; a ray starting inside a collider hits it at distance 0.
    std::optional<RaycastHit2D>
    raycast(Vec2 origin, Vec2 direction,
            float maxDistance = std::numeric_limits<float>::infinity()) const;
    std::vector<RaycastHit2D>
    raycastAll(Vec2 origin, Vec2 direction,
               float maxDistance = std::numeric_limits<float>::infinity()) const;
    std::size_t count() const { return colliders_.size(); }

    // Collider plumbing.
    void add(Collider2D* c);
    void remove(Collider2D* c);

private:
    std::vector<Collider2D*> frontToBack(std::vector<Collider2D*> list) const;
    std::vector<Collider2D*> colliders_;  // registration order
};

}  // namespace tt::platform
