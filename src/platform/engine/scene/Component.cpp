#include "platform/engine/scene/Component.h"

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"

namespace tt::platform {

Component::~Component() {
    if (link_) link_->component = nullptr;
}

const std::shared_ptr<detail::ComponentLink>& Component::link() {
    if (!link_) {
        link_ = std::make_shared<detail::ComponentLink>();
        link_->component = this;
    }
    return link_;
}

Scene* Component::scene() const {
    return node_ ? node_->scene() : nullptr;
}
Time& Component::time() const {
    return scene()->time();
}
Input& Component::input() const {
    return scene()->input();
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (Scene* s = scene()) s->componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !removed_ && node_ && node_->activeInHierarchy() && node_->scene();
}

bool Component::destroying() const {
    return removed_ || (node_ && node_->destroying());
}

Node* CloneMap::find(const Node* original) const {
    auto it = nodes_.find(original);
    return it == nodes_.end() ? nullptr : it->second;
}

Component* CloneMap::find(const Component* original) const {
    if (!original) return nullptr;
    auto it = components_.find(original);
    return it == components_.end() ? nullptr : it->second;
}

void CloneMap::remap(NodeHandle& handle) const {
    if (Node* n = find(handle.get())) handle = n->handle();
}

}  // namespace tt::platform
