/*
 * Turns a pointer position or a number set by code into a clamped value, and shows it through the
 * anchors of the fill and handle nodes. Pointer input runs through setFromPointer and
 * setNormalizedValue into setValue, where value_ is changed and listeners are told. The visuals
 * are updated before the listeners run.
 */
#include "platform/engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/Node.h"
#include "platform/engine/ui/RectTransform.h"

namespace tt::platform {

void Slider::setRange(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max) || max < min) return;
    min_ = min;
    max_ = max;
    // Pulls the current value into the new range, which notifies listeners if it changes.
    setValue(value_);
}

void Slider::setValue(float v, bool notify) {
    if (!std::isfinite(v)) return;
    v = std::clamp(v, min_, max_);
    if (wholeNumbers) v = std::round(v);
    // Compared after clamping and rounding, so dragging from 3.1 to 3.3 with wholeNumbers raises
    // no event. The visuals still need a refresh, as setRange can move the fraction alone: 5 is
    // half of 0 to 10 but a quarter of 0 to 20.
    if (v == value_) {
        updateVisuals();
        return;
    }
    value_ = v;
    updateVisuals();
    if (notify) onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const {
    // A range of zero length reads as 0 instead of dividing by zero.
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::setNormalizedValue(float n, bool notify) {
    setValue(min_ + std::clamp(n, 0.0f, 1.0f) * (max_ - min_), notify);
}

void Slider::setFromPointer(Vec2 screen) {
    const auto* rt = node().getComponent<RectTransform>();
    Vec2 local;
    if (!rt || !rt->screenToLocal(screen, local)) return;
    // Local points are measured from the pivot, so the rect's origin is subtracted first. With a
    // width of 200 and a centred pivot, local x 50 gives 150 / 200 = 0.75, or 0.25 from right to
    // left.
    const Rect r = rt->rect();
    float n = 0.0f;
    switch (direction) {
    case Direction::LeftToRight:
        n = r.width > 0 ? (local.x - r.x) / r.width : 0.0f;
        break;
    case Direction::RightToLeft:
        n = r.width > 0 ? 1.0f - (local.x - r.x) / r.width : 0.0f;
        break;
    case Direction::BottomToTop:
        n = r.height > 0 ? (local.y - r.y) / r.height : 0.0f;
        break;
    case Direction::TopToBottom:
        n = r.height > 0 ? 1.0f - (local.y - r.y) / r.height : 0.0f;
        break;
    }
    // A drag may leave the rect and give a fraction outside 0 to 1, which is clamped in this call.
    setNormalizedValue(n);
}

void Slider::onPointerDown(PointerEvent& e) {
    if (isInteractable()) setFromPointer(e.position);
}

void Slider::onDrag(PointerEvent& e) {
    if (isInteractable()) setFromPointer(e.position);
}

void Slider::updateVisuals() {
    const float n = normalizedValue();
    const bool horizontal =
        direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed =
        direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    if (Node* f = fill.get())
        if (auto* rt = f->getComponent<RectTransform>()) {
            // Starting from the present anchors keeps the cross axis as it was laid out.
            Vec2 mn = rt->anchorMin(), mx = rt->anchorMax();
            if (horizontal) {
                // At n 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
                mn.x = reversed ? 1.0f - n : 0.0f;
                mx.x = reversed ? 1.0f : n;
            } else {
                mn.y = reversed ? 1.0f - n : 0.0f;
                mx.y = reversed ? 1.0f : n;
            }
            rt->setAnchors(mn, mx);
        }
    if (Node* h = handle.get())
        if (auto* rt = h->getComponent<RectTransform>()) {
            Vec2 mn = rt->anchorMin(), mx = rt->anchorMax();
            // Both anchors get the same value, so the handle keeps its own size along the axis.
            const float at = reversed ? 1.0f - n : n;
            if (horizontal)
                mn.x = mx.x = at;
            else
                mn.y = mx.y = at;
            rt->setAnchors(mn, mx);
        }
}

}  // namespace tt::platform
