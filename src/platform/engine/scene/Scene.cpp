/*
 * Drives a node tree through its lifecycle: cloning, activation, the passes of a frame, app-wide
 * broadcasts and deferred destruction. Flags on each component tie these paths together: awoken_
 * and started_ make their hooks one-time, and enabledRun_ records an onEnable still owed an
 * onDisable. A flag changes before its hook is called, so a hook that re-enters the scene finds
 * that step already done. destroy and requestRemove mark and queue; flushDestroyed runs the final
 * hooks and frees, but returns at once while inFrame_ is set. That is what lets frame and
 * broadcast walk lists of raw component pointers.
 */
#include "platform/engine/scene/Scene.h"

#include <algorithm>

#include "platform/engine/scene/Component.h"
#include "platform/engine/time/Time.h"

namespace tt::platform {

Scene::Scene() : root_(new Node(this, "Root")), time_(std::make_unique<Time>()) {
    // The root has no parent to take the state from, so it is set by hand; activity further down
    // is derived from it.
    root_->activeInHierarchy_ = true;
    installSystems();
}

Scene::~Scene() {
    if (!quitting_) teardown();
    while (!systems_.empty()) systems_.pop_back();  // the last made goes first
}

void Scene::teardown() {
    inFrame_ = false;
    // destroy only marks and queues, so children_ keeps its size during this loop. The root itself
    // would be refused.
    for (std::size_t i = 0; i < root_->children_.size(); ++i) destroy(*root_->children_[i]);
    flushDestroyed();
    // Systems are torn down after the tree, so onDisable and onDestroy hooks run before any
    // system's teardown.
    for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) (*it)->teardown();
}

Node& Scene::createNode(std::string name, Node* parent) {
    Node* p = parent ? parent : root_.get();
    return *p->createChild(std::move(name));
}

Node& Scene::instantiate(const Node& original, Node* parent) {
    Node* p = parent ? parent : root_.get();
    CloneMap map;
    std::vector<Component*> cloned;

    // Structure first, inactive and without hooks.
    struct Builder {
        Scene* scene;
        CloneMap& map;
        std::vector<Component*>& cloned;
        std::unique_ptr<Node> build(const Node& src) {
            auto n = std::unique_ptr<Node>(new Node(scene, src.name_));
            n->tag_ = src.tag_;
            n->localPosition_ = src.localPosition_;
            n->localRotation_ = src.localRotation_;
            n->localScale_ = src.localScale_;
            n->active_ = src.active_;
            // False whatever the source says, so that activate sees a flip and runs awake and
            // onEnable on the copy.
            n->activeInHierarchy_ = false;
            map.add(&src, n.get());
            for (const auto& c : src.components_) {
                if (c->removed_) continue;
                std::unique_ptr<Component> copy = c->clone();
                // A component whose clone is null is left out of both the copy and the map.
                if (!copy) continue;
                copy->node_ = n.get();
                map.add(c.get(), copy.get());
                cloned.push_back(copy.get());
                n->components_.push_back(std::move(copy));
            }
            for (const auto& ch : src.children_) {
                if (ch->destroying_) continue;
                auto c = build(*ch);
                c->parent_ = n.get();
                n->children_.push_back(std::move(c));
            }
            return n;
        }
    };
    Builder builder{this, map, cloned};
    std::unique_ptr<Node> copy = builder.build(original);
    // Needs the finished map: a component may refer to a node or component built after it.
    for (Component* c : cloned) c->remapReferences(map);

    Node& ref = *copy;
    copy->parent_ = p;
    p->children_.push_back(std::move(copy));
    // Under an inactive parent, or with its own flag off, the copy gets no hooks now; awake waits
    // for its first activation.
    if (ref.active_ && p->activeInHierarchy_) activate(ref);
    return ref;
}

Node& Scene::instantiate(const Node& original, Node* parent, Vec3 localPosition) {
    Node& n = instantiate(original, parent);
    n.setLocalPosition(localPosition);
    return n;
}

void Scene::componentAttached(Component& c) {
    Node& n = *c.node_;
    if (!n.activeInHierarchy_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    // Everything is checked again because awake may have disabled or removed the component,
    // deactivated the node, or already led to onEnable through componentEnabledChanged.
    if (c.enabled_ && !c.enabledRun_ && !c.removed_ && n.activeInHierarchy_) {
        c.enabledRun_ = true;
        c.onEnable();
    }
}

// Pre-order list of the nodes in node's subtree whose activeInHierarchy flips to `to`.
void Scene::flipActive(Node& node, bool parentActive, bool to, std::vector<NodeHandle>& flipped) {
    // Example: switching on a node with children A (active_ true) and B (active_ false) lists the
    // node and A. B stays false, and its children receive parentActive false, so they stay off
    // too. The whole subtree is updated before any hook runs.
    const bool now = node.active_ && parentActive;
    if (node.activeInHierarchy_ != now) {
        node.activeInHierarchy_ = now;
        if (now == to) flipped.push_back(node.handle());
    }
    for (std::size_t i = 0; i < node.children_.size(); ++i)
        flipActive(*node.children_[i], now, to, flipped);
}

void Scene::activate(Node& node) {
    std::vector<NodeHandle> flipped;
    const bool parentActive = node.parent_ ? node.parent_->activeInHierarchy_ : true;
    flipActive(node, parentActive, true, flipped);
    // All awakes of the subtree, then all onEnables, parents first; hooks may change anything,
    // so every step re-checks.
    for (const NodeHandle& h : flipped) {
        Node* n = h.get();
        // Walks by index and rereads the size because a hook may add components and reallocate the
        // vector.
        for (std::size_t i = 0; n && n->activeInHierarchy_ && i < n->components_.size(); ++i) {
            Component& c = *n->components_[i];
            if (!c.awoken_ && !c.removed_) {
                c.awoken_ = true;
                c.awake();
            }
            // The handle is read again after each hook, since outside a frame a hook can cause an
            // immediate flush that frees the node.
            n = h.get();
        }
    }
    for (const NodeHandle& h : flipped) {
        Node* n = h.get();
        for (std::size_t i = 0; n && n->activeInHierarchy_ && i < n->components_.size(); ++i) {
            Component& c = *n->components_[i];
            if (c.awoken_ && c.enabled_ && !c.enabledRun_ && !c.removed_) {
                c.enabledRun_ = true;
                c.onEnable();
            }
            n = h.get();
        }
    }
}

void Scene::deactivate(Node& node) {
    std::vector<NodeHandle> flipped;
    const bool parentActive = node.parent_ ? node.parent_->activeInHierarchy_ : true;
    flipActive(node, parentActive, false, flipped);
    std::vector<const Node*> nodes;
    nodes.reserve(flipped.size());
    for (const NodeHandle& h : flipped)
        if (h) nodes.push_back(h.get());
    // Systems are told before the first onDisable, when the nodes already read as inactive.
    for (auto& system : systems_) system->nodesLeaving(nodes);
    for (const NodeHandle& h : flipped) {
        Node* n = h.get();
        // Stops working on a node as soon as an onDisable hook has made it active again.
        for (std::size_t i = 0; n && !n->activeInHierarchy_ && i < n->components_.size(); ++i) {
            Component& c = *n->components_[i];
            if (c.enabledRun_) {
                c.enabledRun_ = false;
                c.onDisable();
            }
            n = h.get();
        }
    }
}

void Scene::componentEnabledChanged(Component& c) {
    // Before awake a change of enabled_ has no immediate effect; the first activation reads the
    // flag.
    if (!c.awoken_ || c.removed_) return;
    if (c.enabled_ && !c.enabledRun_ && c.node_->activeInHierarchy_) {
        c.enabledRun_ = true;
        c.onEnable();
    } else if (!c.enabled_ && c.enabledRun_) {
        c.enabledRun_ = false;
        c.onDisable();
    }
}

void Scene::requestRemove(Component& c) {
    if (c.removed_) return;
    c.removed_ = true;
    pendingComponents_.emplace_back(&c);
    // Outside a frame the flush happens here, so c may already be freed when this returns.
    if (!inFrame_) flushDestroyed();
}

void Scene::destroy(Node& node) {
    if (&node == root_.get() || node.destroying_ || node.scene_ != this) return;
    struct Mark {
        static void run(Node& n) {
            n.destroying_ = true;
            for (auto& c : n.children_) run(*c);
        }
    };
    // Marking the whole subtree turns a later destroy of a descendant into a no-op. A child queued
    // before its parent is simply destroyed first.
    Mark::run(node);
    pendingNodes_.push_back(node.handle());
}

// Clears the flags as it goes, so a second call runs no hook again. runDestroy relies on this when
// it revisits the subtree. A component that never awoke gets no onDestroy.
void Scene::destroyComponent(Component& c) {
    if (c.enabledRun_) {
        c.enabledRun_ = false;
        c.onDisable();
    }
    if (c.awoken_) {
        c.awoken_ = false;
        c.onDestroy();
    }
}

void Scene::runDestroy(Node& node) {
    // Subtree, parents first.
    std::vector<NodeHandle> order;
    struct Collect {
        static void run(Node& n, std::vector<NodeHandle>& out) {
            out.push_back(n.handle());
            for (auto& c : n.children_) run(*c, out);
        }
    };
    Collect::run(node, order);
    std::vector<const Node*> raw;
    for (const NodeHandle& h : order) raw.push_back(h.get());
    for (auto& system : systems_) system->nodesLeaving(raw);
    for (const NodeHandle& h : order) {
        Node* n = h.get();
        // Cleared before the hooks, so a component they attach to a dying node is not awoken.
        n->activeInHierarchy_ = false;
    }
    // Every onDisable of the subtree, then every onDestroy.
    for (const NodeHandle& h : order) {
        Node* n = h.get();
        for (std::size_t i = 0; n && i < n->components_.size(); ++i) {
            Component& c = *n->components_[i];
            if (c.enabledRun_) {
                c.enabledRun_ = false;
                c.onDisable();
            }
            n = h.get();
        }
    }
    for (const NodeHandle& h : order) {
        Node* n = h.get();
        for (std::size_t i = 0; n && i < n->components_.size(); ++i) {
            destroyComponent(*n->components_[i]);
            n = h.get();
        }
    }
    // Hooks above may have created children under the dying nodes: they go too, silently
    // apart from their own onDisable/onDestroy.
    Node* n = order.front().get();
    if (!n || !n->parent_) return;
    auto& siblings = n->parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [n](const auto& p) { return p.get() == n; });
    if (it == siblings.end()) return;
    std::unique_ptr<Node> owned = std::move(*it);
    siblings.erase(it);
    struct Late {
        static void run(Scene& s, Node& x) {
            for (auto& c : x.components_) s.destroyComponent(*c);
            for (auto& ch : x.children_) run(s, *ch);
        }
    };
    // Reaches nodes that were added after the order list was made; components already handled are
    // skipped by their cleared flags.
    Late::run(*this, *owned);
    owned.reset();
}

void Scene::flushDestroyed() {
    if (inFrame_) return;
    // Hooks may destroy more; bounded by the tree, which only shrinks here.
    for (int round = 0; round < 64 && (!pendingNodes_.empty() || !pendingComponents_.empty());
         ++round) {
        // The queue is moved out so that hooks can append to the member while this batch is
        // walked; the next round takes the additions. Whatever is left after 64 rounds stays
        // queued for a later flush.
        auto comps = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (auto& ref : comps) {
            Component* c = ref.get();
            if (!c) continue;
            Node* n = c->node_;
            destroyComponent(*c);
            auto& list = n->components_;
            auto it =
                std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        auto nodes = std::move(pendingNodes_);
        pendingNodes_.clear();
        for (auto& h : nodes)
            if (Node* n = h.get()) runDestroy(*n);
    }
}

void Scene::snapshot(std::vector<Component*>& out, bool includeDisabled) {
    out.clear();
    struct Walk {
        static void run(Node& n, std::vector<Component*>& out, bool all) {
            // Prunes the whole subtree, as nothing below an inactive node is active.
            if (!n.activeInHierarchy_) return;
            for (auto& c : n.components_)
                if (!c->removed_ && c->awoken_ && (all || c->enabled_)) out.push_back(c.get());
            for (auto& ch : n.children_) run(*ch, out, all);
        }
    };
    Walk::run(*root_, out, includeDisabled);
}

void Scene::frame(double realDelta) {
    ++frameCount_;
    time_->advance(realDelta);
    // Set before the systems run, so destruction requested in their callbacks also waits for the
    // frame's end.
    inFrame_ = true;

    for (auto& system : systems_) system->beforeUpdate();

    // The snapshot stays valid for the whole frame: nothing is freed before flushDestroyed.
    std::vector<Component*> list;
    // Borrows the member's buffer to reuse its capacity from frame to frame; it is handed back
    // after lateUpdate.
    list.swap(frameList_);
    // Taken after beforeUpdate, so components awoken by its callbacks still join this frame.
    snapshot(list, false);
    auto live = [](Component* c) { return c->isActiveAndEnabled() && !c->destroying(); };
    for (Component* c : list)
        if (live(c) && !c->started_) {
            c->started_ = true;
            c->start();
        }
    // started_ matters for a component that was disabled during the start pass and enabled again
    // since: it gets no update until a later frame has started it.
    for (Component* c : list)
        if (live(c) && c->started_) c->update();
    for (auto& system : systems_) system->afterUpdate(*time_);
    for (Component* c : list)
        if (live(c) && c->started_) c->lateUpdate();
    list.clear();
    frameList_.swap(list);

    inFrame_ = false;
    flushDestroyed();
}

template <class Hook>
void Scene::broadcast(Hook&& hook) {
    // Hooks may remove components or destroy nodes: nothing is freed while the list is walked.
    const bool wasInFrame = inFrame_;
    inFrame_ = true;
    std::vector<Component*> list;
    snapshot(list, true);
    for (Component* c : list)
        if (!c->destroying()) hook(*c);
    // Restores the earlier value: inside a frame the flush below does nothing and the frame's own
    // flush does the work.
    inFrame_ = wasInFrame;
    flushDestroyed();
}

void Scene::pause() {
    if (paused_) return;
    paused_ = true;
    broadcast([](Component& c) { c.onPause(); });
}

void Scene::resume() {
    if (!paused_) return;
    paused_ = false;
    broadcast([](Component& c) { c.onResume(); });
}

void Scene::focus(bool focused) {
    for (auto& system : systems_) system->focusChanged(focused);
    broadcast([focused](Component& c) { c.onFocus(focused); });
}

void Scene::quit() {
    if (quitting_) return;
    broadcast([](Component& c) { c.onQuit(); });
    // Tells the destructor that teardown has been done.
    quitting_ = true;
    teardown();
}

void Scene::setScreen(const ScreenInfo& screen) {
    // Stored before the systems are notified, so they read the new values.
    screen_ = screen;
    for (auto& system : systems_) system->screenChanged();
}

void Scene::forEachActiveNode(const std::function<void(Node&)>& fn) {
    struct Walk {
        static void run(Node& n, const std::function<void(Node&)>& fn) {
            for (std::size_t i = 0; i < n.children_.size(); ++i) {
                Node& c = *n.children_[i];
                if (!c.activeInHierarchy_) continue;
                fn(c);
                // Descends only if the child still sits in the same slot, as fn may have removed
                // or moved it. The root itself is not passed to fn.
                if (i < n.children_.size() && n.children_[i].get() == &c) run(c, fn);
            }
        }
    };
    Walk::run(*root_, fn);
}

}  // namespace tt::platform
