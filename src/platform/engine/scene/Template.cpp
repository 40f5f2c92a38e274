/*
 * Creates the root node of a tree kept outside any scene, marks it active directly and owns it
 * from then on.
 */
#include "platform/engine/scene/Template.h"

#include "platform/engine/scene/Component.h"

namespace tt::platform {

Template::Template(std::string rootName) : root_(new Node(nullptr, std::move(rootName))) {
    root_->activeInHierarchy_ = true;
}

Template::~Template() = default;
Template::Template(Template&&) noexcept = default;
Template& Template::operator=(Template&&) noexcept = default;

}  // namespace tt::platform
