#pragma once

#include <memory>

namespace tt::platform {

class Node;
class Component;

namespace detail {
// Shared between a node (or component) and the handles to it; cleared when the object is
// really destroyed (end of frame), never before.
struct NodeLink {
    Node* node = nullptr;
};
struct ComponentLink {
    Component* component = nullptr;
};
}  // namespace detail

// Weak handle to a node: empty by default, and again once the node is destroyed.
class NodeHandle {
public:
    NodeHandle() = default;
    explicit NodeHandle(std::shared_ptr<detail::NodeLink> link) : link_(std::move(link)) {}

    Node* get() const { return link_ ? link_->node : nullptr; }
    Node* operator->() const { return get(); }
    Node& operator*() const { return *get(); }
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }
    void reset() { link_.reset(); }
    bool operator==(const NodeHandle& o) const { return get() == o.get(); }
    bool operator==(const Node* n) const { return get() == n; }

private:
    std::shared_ptr<detail::NodeLink> link_;
};

// Weak handle to a component of type T (T derives from Component).
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* component);  // NOLINT: implicit on purpose, like a pointer (defined in Component.h)

    T* get() const { return link_ && link_->component ? static_cast<T*>(ptr_) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }
    void reset() {
        link_.reset();
        ptr_ = nullptr;
    }
    bool operator==(const WeakRef& o) const { return get() == o.get(); }

private:
    std::shared_ptr<detail::ComponentLink> link_;
    T* ptr_ = nullptr;
};

}  // namespace tt::platform
