#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/routine/Routine.h"
#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/scene/SceneSystem.h"

namespace tt::platform {

class Node;
class Component;
class Scene;
class Time;

namespace detail {
struct RoutineEntry;
}

// Cancellable handle to a running routine or delayed call; empty once it ended or was dropped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineEntry> e) : entry_(std::move(e)) {}
    bool running() const;
    // Stops it where it waits; its coroutine frame is freed at the runner's next tick.
    void cancel();

private:
    std::weak_ptr<detail::RoutineEntry> entry_;
};

// Runs the routines and delayed calls of one scene. Every one has an owner node and is dropped
// (never resumed again) when the owner becomes inactive in the hierarchy or is destroyed.
// Started for a component, it is also dropped when that component is removed (a member
// coroutine must not outlive its object). Starting one on an owner that is inactive does
// nothing and returns an empty handle.
class RoutineRunner : public SceneSystem {
public:
    explicit RoutineRunner(Scene& scene);
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    RoutineHandle start(Node& owner, Routine routine);
    RoutineHandle start(Component& owner, Routine routine);
    RoutineHandle delay(Component& owner, float seconds, std::function<void()> fn,
                        bool realTime = false);
    // Calls fn once after `seconds` of game time (or real time when realTime).
    RoutineHandle delay(Node& owner, float seconds, std::function<void()> fn,
                        bool realTime = false);
    // Calls fn at the next frame's routine step.
    RoutineHandle nextFrame(Node& owner, std::function<void()> fn);
    void stopAll(Node& owner);
    void stopAll();
    std::size_t count() const;

    // Scene plumbing.
    void tick(const Time& time);
    void dropOwnedBy(const std::vector<const Node*>& nodes);
    void afterUpdate(const Time& time) override { tick(time); }
    void nodesLeaving(const std::vector<const Node*>& nodes) override { dropOwnedBy(nodes); }
    void teardown() override { stopAll(); }

private:
    bool ready(detail::RoutineEntry& e, const Time& time) const;
    std::shared_ptr<detail::RoutineEntry> make(Node& owner, Component* component) const;
    RoutineHandle begin(Node& owner, Component* component, Routine routine);
    void arm(detail::RoutineEntry& e);

    Scene& scene_;
    std::vector<std::shared_ptr<detail::RoutineEntry>> entries_;
    bool ticking_ = false;
};

}  // namespace tt::platform
