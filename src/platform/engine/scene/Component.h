#pragma once

#include <memory>
#include <unordered_map>

#include "platform/engine/scene/NodeHandle.h"

namespace tt::platform {

class Node;
class Scene;
class Time;
class Input;
class CloneMap;

// Behaviour attached to a node. The node owns it; see Node.h for the lifecycle order.
// Subclasses override the hooks they need. To be cloned with a template, a component
// overrides clone() (ClonableComponent<T> does it with T's copy constructor) and, if it keeps
// handles to nodes or components of the same template, remaps them in remapReferences().
class Component {
public:
    virtual ~Component();

    // Valid once attached (always, for code running in a hook).
    Node& node() const { return *node_; }
    // nullptr while the node sits in a Template.
    Scene* scene() const;
    // Shorthands for hooks; only valid in a scene.
    Time& time() const;
    Input& input() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on a node active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    // removeComponent or node destruction is pending.
    bool destroying() const;

    // A copy for a cloned node, or nullptr when this kind is not cloned (the clone then lacks it).
    virtual std::unique_ptr<Component> clone() const { return nullptr; }
    // After a whole subtree was cloned: point handles at the clones of what they referred to.
    virtual void remapReferences(const CloneMap& map) { (void)map; }

protected:
    Component() = default;
    // Copies carry the settings only: node, link and lifecycle state start fresh.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onPause() {}
    virtual void onResume() {}
    virtual void onFocus(bool focused) { (void)focused; }
    virtual void onQuit() {}

private:
    friend class Node;
    friend class Scene;
    template <class T>
    friend class WeakRef;

    const std::shared_ptr<detail::ComponentLink>& link();

    Node* node_ = nullptr;
    std::shared_ptr<detail::ComponentLink> link_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledRun_ = false;  // onEnable ran and onDisable has not
    bool removed_ = false;
};

// Implements clone() through the derived type's copy constructor.
template <class Derived, class Base = Component>
class ClonableComponent : public Base {
public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    using Base::Base;
    ClonableComponent() = default;
    ClonableComponent(const ClonableComponent&) = default;
};

// Original -> clone, for the nodes and components of one cloned subtree.
class CloneMap {
public:
    void add(const Node* original, Node* clone) { nodes_[original] = clone; }
    void add(const Component* original, Component* clone) { components_[original] = clone; }
    Node* find(const Node* original) const;
    Component* find(const Component* original) const;
    // Repoints a handle into the clone when it referred inside the cloned subtree;
    // a handle to something outside is kept as it is.
    void remap(NodeHandle& handle) const;
    template <class T>
    void remap(WeakRef<T>& ref) const {
        if (Component* c = find(ref.get())) ref = WeakRef<T>(static_cast<T*>(c));
    }

private:
    std::unordered_map<const Node*, Node*> nodes_;
    std::unordered_map<const Component*, Component*> components_;
};

template <class T>
WeakRef<T>::WeakRef(T* component) {
    if (component) {
        link_ = static_cast<Component*>(component)->link();
        ptr_ = component;
    }
}

}  // namespace tt::platform
