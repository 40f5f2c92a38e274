/*
 * Keeps an on/off state in step with a checkmark node and, inside a group, turns the other toggles
 * off. Clicks end in setIsOn, just as calls from code do.
 */
#include "platform/engine/ui/Toggle.h"

#include "platform/engine/scene/Node.h"

namespace tt::platform {

ToggleGroup* Toggle::group() const {
    // The search starts at the parent, so a group on the toggle's own node does not count.
    const Node* p = node().parent();
    return p ? p->getComponentInParent<ToggleGroup>() : nullptr;
}

void Toggle::awake() {
    if (Node* c = checkmark.get()) c->setActive(isOn_);
}

void Toggle::setIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    if (Node* c = checkmark.get()) c->setActive(on);
    // The others go off, and notify, before this toggle's listeners run. Comparing group() leaves
    // out toggles that belong to a nested group.
    if (on)
        if (ToggleGroup* g = group())
            for (Toggle* other : g->node().getComponentsInChildren<Toggle>(true))
                if (other != this && other->group() == g) other->setIsOn(false, notify);
    if (notify) onValueChanged.invoke(on);
}

void Toggle::onPointerClick(PointerEvent& e) {
    (void)e;
    if (!isInteractable()) return;
    // Only clicks are held back here; code can still turn the last toggle off through setIsOn.
    if (isOn_) {
        const ToggleGroup* g = group();
        if (g && !g->allowSwitchOff) return;
    }
    setIsOn(!isOn_);
}

}  // namespace tt::platform
