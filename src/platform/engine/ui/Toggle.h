#pragma once

#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/scene/PointerEvents.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace tt::platform {

class ToggleGroup;

// An on/off switch flipped by a click. The optional checkmark node is shown while on.
// In a ToggleGroup (a component on an ancestor) at most one toggle is on; unless the group
// allows switching off, clicking the one that is on keeps it on.
class Toggle : public ClonableComponent<Toggle, Selectable>, public PointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& o)
        : ClonableComponent(o), PointerClickHandler(), checkmark(o.checkmark), isOn_(o.isOn_) {}

    UiEvent<bool> onValueChanged;
    NodeHandle checkmark;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on, bool notify = true);

    void onPointerClick(PointerEvent& e) override;
    void remapReferences(const CloneMap& map) override { map.remap(checkmark); }

protected:
    void awake() override;

private:
    ToggleGroup* group() const;
    bool isOn_ = false;
};

class ToggleGroup : public ClonableComponent<ToggleGroup> {
public:
    bool allowSwitchOff = false;
};

}  // namespace tt::platform
