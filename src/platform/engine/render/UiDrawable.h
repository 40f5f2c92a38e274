#pragma once

#include "platform/engine/render/Drawable.h"

namespace tt::platform {

// Drawn by the renderer over the world, in screen pixels (UI world space: origin bottom-left,
// y up), ordered by their Canvas's sortingOrder and then by place in the tree. Implemented
// next to ui's Graphic (Image, Text), which owns the colour and the hit-test side.
class UiDrawable {
public:
    virtual ~UiDrawable() = default;
    virtual void drawUi(DrawContext& context) = 0;
    // Clip to this mask's shape (a Mask2D on a UI node, e.g. a scroll view's viewport).
    WeakRef<Mask2D> mask;
    bool useMask = false;
    void setMask(Mask2D* m) {
        mask = m;
        useMask = m != nullptr;
    }
};

}  // namespace tt::platform
