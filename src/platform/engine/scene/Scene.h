#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/SceneSystem.h"

namespace tt::platform {

class Time;
class Input;
class TweenManager;
class RoutineRunner;
class PhysicsWorld;
class EventSystem;
class Camera;

// The window's drawable area as the game sees it: pixels, origin bottom-left, y up.
struct ScreenInfo {
    int width = 720;
    int height = 1280;
    float dpiScale = 1.0f;  // drawable pixels per window point
    // Area not covered by notches and rounded corners; the whole screen on desktop.
    Rect safeArea{0, 0, 720, 1280};
};

// Owns the node tree and the per-frame services every component reaches through it: time,
// input, routines, tweens, colliders and the UI event system. The app loop owns the Scene and
// calls, once per frame: input events (input().touchDown...), then frame(realDelta), then draws.
// See Node.h for the order inside a frame.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The invisible root; top-level nodes are its children. It is always active.
    Node& root() { return *root_; }
    const Node& root() const { return *root_; }
    Node& createNode(std::string name, Node* parent = nullptr);
    // Deep copy of `original` (a node of any scene or a Template) with the components that
    // clone, under parent (nullptr = root), keeping its local transform and active flag.
    // Handles inside the copy that pointed into the original subtree are remapped.
    Node& instantiate(const Node& original, Node* parent = nullptr);
    Node& instantiate(const Node& original, Node* parent, Vec3 localPosition);

    // Deferred to the end of the frame (or to flushDestroyed()). Children go with the node.
    void destroy(Node& node);
    // Destroys everything pending right now; also called at the end of every frame.
    void flushDestroyed();

    // One frame: advances time by realDelta seconds (see Time::advance), then runs the frame.
    void frame(double realDelta);

    // App events, broadcast in tree order to awoken components on active nodes.
    void pause();
    void resume();
    void focus(bool focused);
    // Sends onQuit, then destroys the whole tree (onDisable/onDestroy for everything).
    void quit();
    bool paused() const { return paused_; }

    Time& time() { return *time_; }
    Input& input() { return *input_; }
    TweenManager& tweens() { return *tweens_; }
    RoutineRunner& routines() { return *routines_; }
    PhysicsWorld& physics() { return *physics_; }
    EventSystem& events() { return *events_; }

    const ScreenInfo& screen() const { return screen_; }
    void setScreen(const ScreenInfo& screen);

    // The camera the board is seen through (world <-> screen); set by the Camera component
    // when it is enabled. nullptr means world units are screen pixels.
    Camera* mainCamera() const { return mainCamera_; }
    void setMainCamera(Camera* camera) { mainCamera_ = camera; }

    // Calls fn for every node active in the hierarchy, depth first in sibling order
    // (the drawing order of equal sorting orders). Safe against changes made by fn only in that
    // nodes created during the walk may or may not be visited.
    void forEachActiveNode(const std::function<void(Node&)>& fn);

    std::uint64_t frameCount() const { return frameCount_; }

private:
    friend class Node;
    friend class Component;

    // Lifecycle plumbing called by Node and Component.
    void componentAttached(Component& c);
    void activate(Node& node);    // node became active in the hierarchy
    void deactivate(Node& node);  // node became inactive in the hierarchy
    void componentEnabledChanged(Component& c);
    void requestRemove(Component& c);
    void runDestroy(Node& node);
    void destroyComponent(Component& c);
    void snapshot(std::vector<Component*>& out, bool includeDisabled);
    template <class Hook>
    void broadcast(Hook&& hook);
    void teardown();
    // Creates the routine runner, the tweens, the colliders' world and the UI events in the
    // order they run (defined with the engine's composition, world/SceneSystems.cpp).
    void installSystems();
    template <class T>
    T* own(std::unique_ptr<T> system);
    static void flipActive(Node& node, bool parentActive, bool to,
                           std::vector<NodeHandle>& flipped);

    std::unique_ptr<Node> root_;
    std::unique_ptr<Time> time_;
    Input* input_ = nullptr;
    std::vector<std::unique_ptr<SceneSystem>> systems_;  // in the order they run
    RoutineRunner* routines_ = nullptr;
    TweenManager* tweens_ = nullptr;
    PhysicsWorld* physics_ = nullptr;
    EventSystem* events_ = nullptr;
    ScreenInfo screen_;
    Camera* mainCamera_ = nullptr;
    std::vector<NodeHandle> pendingNodes_;
    std::vector<WeakRef<Component>> pendingComponents_;
    std::vector<Component*> frameList_;
    std::uint64_t frameCount_ = 0;
    bool paused_ = false;
    bool quitting_ = false;
    bool inFrame_ = false;  // flushDestroyed waits for the frame's end while set
};

template <class T>
T* Scene::own(std::unique_ptr<T> system) {
    T* raw = system.get();
    systems_.push_back(std::move(system));
    return raw;
}

}  // namespace tt::platform
