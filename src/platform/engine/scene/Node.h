#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/NodeHandle.h"

namespace tt::platform {

class Component;
class Scene;

// A scene node: name, parent and ordered children, a local transform, an active flag and the
// components attached to it.
//
// Ownership. A node owns its children and its components (unique_ptr). The Scene owns the root;
// a Template owns a detached tree that is only ever cloned. Everyone else keeps a NodeHandle
// (or WeakRef<T> for a component), which turns empty once the node is really destroyed.
// Raw Node* and Component* are fine for the length of a call or a frame: destruction is
// deferred to the end of the frame, so a pointer taken during a frame stays valid until then.
//
// Transform. World space is y-up. localPosition is relative to the parent, localRotation is
// degrees counter-clockwise about z, localScale multiplies x and y (z is kept for depth only).
// World = parent world * translate(pos) * rotate(rot) * scale(scale); z adds up the chain.
//
// Lifecycle, the same for every node and component (hooks on Component):
//   awake      once, when the component first sits on a node that is active in the hierarchy
//              of a scene: at addComponent if the node is active, else at its first activation.
//              Cloning an active template subtree runs awake for all its components, parents
//              first, before any onEnable of that subtree.
//   onEnable   right after awake, and whenever the component becomes enabled on an active node
//              (setEnabled(true), or an ancestor's setActive(true)).
//   start      once, at the start of the first frame in which the component is active and
//              enabled, before that frame's updates.
//   Each frame (Scene::frame), in this order:
//     1. time advances, input takes the frame's events, UI canvases lay out;
//     2. pointer events: UI buttons and collider presses get down/up/click/drag callbacks
//        (so press callbacks run before any update looks at the ended touch);
//     3. start for components that have not started;
//     4. update, in tree order (depth first, sibling order, component order);
//     5. routines resume; 6. tweens advance; 7. lateUpdate in tree order;
//     8. nodes and components destroyed during the frame get onDisable (if enabled) and
//        onDestroy (if awoken), parents before children, then are freed; their routines and
//        the tweens on them are dropped.
//   onDisable  whenever an active, enabled component stops being so (setEnabled(false), an
//              ancestor's setActive(false), or destruction).
//   onPause / onResume / onFocus(bool) / onQuit   broadcast by the app loop to every awoken
//              component on an active node, in tree order.
// Hooks may create, activate, deactivate and destroy nodes freely: a frame works on a snapshot
// of the components, skipping those disabled or destroyed since it was taken; components
// created during a frame start on the next one.
// Routines owned by a node are dropped when it becomes inactive in the hierarchy or is
// destroyed. Tweens bound to a node are dropped only when it is destroyed (an animation started
// on a panel that is being hidden runs to its end).
class Node {
public:
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The scene this node lives in; nullptr inside a Template.
    Scene* scene() const { return scene_; }
    NodeHandle handle() const { return NodeHandle(link_); }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // A free integer for game code (layers, kinds); the engine does not read it.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Hierarchy.
    Node* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    Node* child(std::size_t index) const;
    // Direct child by name, or a path of names separated by '/' ("Body/Glass").
    Node* find(std::string_view path) const;
    // Depth-first search of the whole subtree (excluding this node) for a name.
    Node* findInDescendants(std::string_view name) const;
    Node* createChild(std::string name);
    // Moves this node under newParent (nullptr = the scene root), last among its siblings.
    // keepWorld keeps the world position, rotation and (approximately) scale.
    // Refuses (returns false) moving a node under itself or its own descendant, or across trees.
    bool setParent(Node* newParent, bool keepWorld = false);
    bool isDescendantOf(const Node* ancestor) const;
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();

    // Local transform.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    void setLocalScale(float uniform) { setLocalScale(Vec3{uniform, uniform, 1.0f}); }

    // World transform.
    const Affine2& worldMatrix() const;
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    float worldRotation() const;
    void setWorldRotation(float degrees);
    // Length of the world x and y axes (sign lost, like any lossy scale).
    Vec2 lossyScale() const;
    Vec2 transformPoint(Vec2 local) const { return worldMatrix().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return worldMatrix().inverse().apply(world); }
    Vec2 transformVector(Vec2 local) const { return worldMatrix().applyVector(local); }
    // The node's up (y) axis in world space, normalised.
    Vec2 up() const;

    // Active state.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Components. addComponent constructs in place and runs awake/onEnable per the lifecycle.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attachComponent(std::move(owned));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !isRemoved(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !isRemoved(*c)) out.push_back(t);
        return out;
    }
    // This node first, then its descendants depth first. includeInactive false skips nodes
    // inactive in the hierarchy.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy_)
            if (T* t = getComponent<T>()) return t;
        for (const auto& ch : children_)
            if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    // This node first, then its ancestors.
    template <class T>
    T* getComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (T* t = n->getComponent<T>()) return t;
        return nullptr;
    }
    std::size_t componentCount() const { return components_.size(); }
    Component* component(std::size_t index) const { return components_[index].get(); }
    // Deferred like node destruction: the component is disabled and destroyed at frame end.
    void removeComponent(Component& component);

    // Deferred to the end of the frame; see Scene::destroy.
    void destroy();
    // destroy() was called on this node or an ancestor and the frame has not ended yet.
    bool destroying() const { return destroying_; }

private:
    friend class Scene;
    friend class Template;
    friend class Component;

    Node(Scene* scene, std::string name);

    void attachComponent(std::unique_ptr<Component> component);
    static bool isRemoved(const Component& c);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : getComponents<T>()) out.push_back(t);
        for (const auto& ch : children_) ch->collectInChildren<T>(out, includeInactive);
    }
    void markWorldDirty();
    void updateActiveInHierarchy(bool parentActive);

    Scene* scene_ = nullptr;
    std::shared_ptr<detail::NodeLink> link_;
    std::string name_;
    int tag_ = 0;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{};
    float localRotation_ = 0.0f;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    mutable Affine2 world_{};
    mutable float worldZ_ = 0.0f;
    mutable bool worldDirty_ = true;

    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
};

}  // namespace tt::platform
