#pragma once

#include "platform/engine/scene/Component.h"

namespace tt::platform {

// Base of the interactive widgets: the interactable switch, combined with every CanvasGroup
// above. A widget that is not interactable still catches the pointer (its graphic blocks)
// but does nothing.
class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // Interactable, active and enabled, and no CanvasGroup above says otherwise.
    bool isInteractable() const;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;

private:
    bool interactable_ = true;
};

}  // namespace tt::platform
