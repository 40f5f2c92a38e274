#pragma once

#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/scene/PointerEvents.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvent.h"

namespace tt::platform {

// A value between minValue and maxValue set by pressing or dragging along the slider's
// RectTransform. The optional fill node's RectTransform is stretched to the value
// (anchorMax on the axis), the optional handle node is anchored at it.
class Slider : public ClonableComponent<Slider, Selectable>,
               public PointerDownHandler,
               public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    Slider(const Slider& o)
        : ClonableComponent(o),
          PointerDownHandler(),
          DragHandler(),
          fill(o.fill),
          handle(o.handle),
          direction(o.direction),
          wholeNumbers(o.wholeNumbers),
          min_(o.min_),
          max_(o.max_),
          value_(o.value_) {}

    UiEvent<float> onValueChanged;
    NodeHandle fill;
    NodeHandle handle;
    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);
    float value() const { return value_; }
    // Clamped (and rounded with wholeNumbers); notifies only on a change.
    void setValue(float v, bool notify = true);
    float normalizedValue() const;
    void setNormalizedValue(float n, bool notify = true);

    void onPointerDown(PointerEvent& e) override;
    void onBeginDrag(PointerEvent& e) override { onDrag(e); }
    void onDrag(PointerEvent& e) override;
    void onEndDrag(PointerEvent& e) override { (void)e; }
    void remapReferences(const CloneMap& map) override {
        map.remap(fill);
        map.remap(handle);
    }

protected:
    void awake() override { updateVisuals(); }

private:
    void setFromPointer(Vec2 screen);
    void updateVisuals();
    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
};

}  // namespace tt::platform
