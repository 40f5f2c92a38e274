#pragma once

#include <memory>
#include <string>

#include "platform/engine/scene/Node.h"

namespace tt::platform {

// A node tree outside any scene: a prefab to clone with Scene::instantiate. Components added to
// it run no lifecycle hook; only their clones do.
class Template {
public:
    explicit Template(std::string rootName);
    ~Template();
    Template(Template&&) noexcept;
    Template& operator=(Template&&) noexcept;

    Node& root() { return *root_; }
    const Node& root() const { return *root_; }

private:
    std::unique_ptr<Node> root_;
};

}  // namespace tt::platform
