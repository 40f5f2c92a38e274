#pragma once

#include <vector>

namespace tt::platform {

class Node;
class Time;

// One of the scene's per-frame services built on top of it: the routine runner, the tweens, the
// colliders and the UI events. The scene owns them and calls them at fixed points of a frame
// through this interface only, so that it needs none of their folders.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // After time and input advanced, before the components' start and update.
    virtual void beforeUpdate() {}
    // After the components' update, before their lateUpdate.
    virtual void afterUpdate(const Time& time) { (void)time; }
    // These nodes were deactivated or are being destroyed.
    virtual void nodesLeaving(const std::vector<const Node*>& nodes) { (void)nodes; }
    virtual void screenChanged() {}
    virtual void focusChanged(bool focused) { (void)focused; }
    // The tree is gone: drop everything still pending.
    virtual void teardown() {}
};

}  // namespace tt::platform
