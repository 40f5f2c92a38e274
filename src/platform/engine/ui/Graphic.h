#pragma once

#include "platform/engine/scene/Colour.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Tintable.h"

namespace tt::platform {

// Base of the UI drawables (Image, Text; drawn by the render side): a colour, and whether the
// rect catches pointer events. A hit needs a RectTransform on the same node. Group alpha from
// CanvasGroups above multiplies the drawn alpha (effectiveColour) and can turn hits off.
class Graphic : public Component, public Tintable {
public:
    Colour colour() const override { return colour_; }
    void setColour(const Colour& c) override { colour_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    // colour() with every CanvasGroup alpha above (and on) this node multiplied in.
    Colour effectiveColour() const;

    // Hit-testable right now: active and enabled, raycastTarget, and no CanvasGroup above
    // with blocksRaycasts off.
    virtual bool catchesPointer() const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Colour colour_{};
    bool raycastTarget_ = true;
};

// A graphic that draws nothing: the full-screen blocker, touch areas of UI.
class Blocker : public ClonableComponent<Blocker, Graphic> {
public:
    Blocker() = default;
};

}  // namespace tt::platform
