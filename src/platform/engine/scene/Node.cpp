#include "platform/engine/scene/Node.h"

#include <algorithm>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Scene.h"

namespace tt::platform {

Node::Node(Scene* scene, std::string name)
    : scene_(scene), link_(std::make_shared<detail::NodeLink>()), name_(std::move(name)) {
    link_->node = this;
}

Node::~Node() {
    link_->node = nullptr;
    // Children before components, so a child never outlives what it may point up to.
    children_.clear();
    components_.clear();
}

Node* Node::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

Node* Node::find(std::string_view path) const {
    const Node* at = this;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& c : at->children_)
            if (c->name_ == part && !c->destroying_) {
                next = c.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(at == this ? nullptr : at);
}

Node* Node::findInDescendants(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name && !c->destroying_) return c.get();
        if (Node* n = c->findInDescendants(name)) return n;
    }
    return nullptr;
}

Node* Node::createChild(std::string name) {
    auto owned = std::unique_ptr<Node>(new Node(scene_, std::move(name)));
    Node* n = owned.get();
    n->parent_ = this;
    n->activeInHierarchy_ = activeInHierarchy_;
    children_.push_back(std::move(owned));
    return n;
}

bool Node::isDescendantOf(const Node* ancestor) const {
    for (const Node* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

bool Node::setParent(Node* newParent, bool keepWorld) {
    if (!newParent) {
        if (!scene_) return false;
        newParent = &scene_->root();
    }
    if (!parent_ || newParent == this || newParent->isDescendantOf(this) ||
        newParent->scene_ != scene_)
        return false;
    // Templates have no common root: both must be in the same tree.
    if (!scene_) {
        const Node* a = this;
        while (a->parent_) a = a->parent_;
        const Node* b = newParent;
        while (b->parent_) b = b->parent_;
        if (a != b) return false;
    }
    const Vec3 wp = worldPosition();
    const float wr = worldRotation();
    const Vec2 ws = lossyScale();

    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<Node> owned = std::move(*it);
    siblings.erase(it);
    parent_ = newParent;
    newParent->children_.push_back(std::move(owned));
    markWorldDirty();

    if (keepWorld) {
        setWorldPosition(wp);
        setWorldRotation(wr);
        const Vec2 ps = newParent->lossyScale();
        localScale_.x = ps.x != 0.0f ? ws.x / ps.x : 0.0f;
        localScale_.y = ps.y != 0.0f ? ws.y / ps.y : 0.0f;
        markWorldDirty();
    }

    const bool nowActive = active_ && newParent->activeInHierarchy_;
    if (nowActive != activeInHierarchy_) {
        if (scene_) {
            if (nowActive)
                scene_->activate(*this);
            else
                scene_->deactivate(*this);
        } else {
            updateActiveInHierarchy(newParent->activeInHierarchy_);
        }
    }
    return true;
}

std::size_t Node::siblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return i;
    return 0;
}

void Node::setSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    const std::size_t from = siblingIndex();
    index = std::min(index, s.size() - 1);
    if (from == index) return;
    std::unique_ptr<Node> owned = std::move(s[from]);
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(from));
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

void Node::setAsLastSibling() {
    if (parent_) setSiblingIndex(parent_->children_.size() - 1);
}

void Node::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markWorldDirty();
}

void Node::setLocalRotation(float degrees) {
    localRotation_ = degrees;
    markWorldDirty();
}

void Node::setLocalScale(Vec3 s) {
    localScale_ = s;
    markWorldDirty();
}

void Node::markWorldDirty() {
    // A dirty node's descendants are all dirty already.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (auto& c : children_) c->markWorldDirty();
}

const Affine2& Node::worldMatrix() const {
    if (worldDirty_) {
        const Affine2 local =
            Affine2::trs(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
        if (parent_) {
            world_ = parent_->worldMatrix() * local;
            worldZ_ = parent_->worldZ_ + localPosition_.z;
        } else {
            world_ = local;
            worldZ_ = localPosition_.z;
        }
        worldDirty_ = false;
    }
    return world_;
}

Vec3 Node::worldPosition() const {
    const Affine2& m = worldMatrix();
    return {m.tx, m.ty, worldZ_};
}

void Node::setWorldPosition(Vec3 p) {
    if (!parent_) {
        setLocalPosition(p);
        return;
    }
    const Affine2& pm = parent_->worldMatrix();
    const Vec2 local = pm.invertible() ? pm.inverse().apply(p.xy()) : localPosition_.xy();
    setLocalPosition({local, p.z - parent_->worldZ_});
}

float Node::worldRotation() const {
    return worldMatrix().rotationDegrees();
}

void Node::setWorldRotation(float degrees) {
    const float parentRotation = parent_ ? parent_->worldRotation() : 0.0f;
    setLocalRotation(degrees - parentRotation);
}

Vec2 Node::lossyScale() const {
    return worldMatrix().axisScale();
}

Vec2 Node::up() const {
    const Vec2 v = worldMatrix().applyVector({0.0f, 1.0f});
    const float len = v.length();
    return len > 0.0f ? v / len : Vec2{0.0f, 1.0f};
}

void Node::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    const bool now = active_ && parentActive;
    if (now == activeInHierarchy_) return;
    if (scene_) {
        if (now)
            scene_->activate(*this);
        else
            scene_->deactivate(*this);
    } else {
        updateActiveInHierarchy(parentActive);
    }
}

void Node::updateActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = active_ && parentActive;
    for (auto& c : children_) c->updateActiveInHierarchy(activeInHierarchy_);
}

void Node::attachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.node_ = this;
    components_.push_back(std::move(component));
    if (scene_) scene_->componentAttached(c);
}

bool Node::isRemoved(const Component& c) {
    return c.removed_;
}

void Node::removeComponent(Component& component) {
    if (&component.node() != this || component.removed_) return;
    if (scene_) {
        scene_->requestRemove(component);
        return;
    }
    // Templates have no lifecycle: remove at once.
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& p) { return p.get() == &component; });
    if (it != components_.end()) components_.erase(it);
}

void Node::destroy() {
    if (scene_) scene_->destroy(*this);
}

}  // namespace tt::platform
