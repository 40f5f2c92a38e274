#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Tintable.h"

namespace tt::platform {

// Group alpha for a UI subtree: alpha multiplies the drawn alpha of every Graphic under it;
// interactable false makes Selectables under it refuse input; blocksRaycasts false makes the
// graphics under it transparent to hits. Groups nest multiplicatively / by AND.
class CanvasGroup : public ClonableComponent<CanvasGroup>, public Fadable {
public:
    float alpha() const override { return alpha_; }
    void setAlpha(float a) override;
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    // A group that stops the inheritance from groups above.
    bool ignoreParentGroups() const { return ignoreParent_; }
    void setIgnoreParentGroups(bool on) { ignoreParent_ = on; }

    // Combined values for a node (its own groups and those above). Disabled groups count as none.
    static float alphaFor(const Node& node);
    static bool interactableFor(const Node& node);
    static bool blocksRaycastsFor(const Node& node);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParent_ = false;
};

}  // namespace tt::platform
