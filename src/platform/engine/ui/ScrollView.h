#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/scene/PointerEvents.h"
#include "platform/engine/ui/UiEvent.h"

namespace tt::platform {

// Drags its content (a child with a RectTransform) inside its own RectTransform, the viewport,
// on the enabled axes. On release the content keeps its speed and slows down by
// decelerationRate per second; it is always clamped so that no gap shows (content smaller
// than the viewport sits at the top-left). Uses real time, like every UI motion.
// The mouse wheel over it moves the content wheelStep viewport units a notch (a vertical
// view takes a sideways wheel too), at once and without inertia.
// Put a RectClip on the same node so that hidden content cannot be tapped.
class ScrollView : public ClonableComponent<ScrollView>,
                   public PointerDownHandler,
                   public DragHandler,
                   public ScrollHandler {
public:
    ScrollView() = default;
    ScrollView(const ScrollView& o)
        : ClonableComponent(o),
          PointerDownHandler(),
          DragHandler(),
          ScrollHandler(),
          content(o.content),
          horizontal(o.horizontal),
          vertical(o.vertical),
          inertia(o.inertia),
          draggable(o.draggable),
          decelerationRate(o.decelerationRate),
          wheelStep(o.wheelStep) {}

    UiEvent<Vec2> onValueChanged;  // normalised position after a move
    NodeHandle content;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    bool draggable = true;  // false: moved only by code (a tab pager)
    float decelerationRate = 0.135f;
    float wheelStep = 90.0f;

    // 0 = left / bottom edge of the content in view, 1 = right / top edge.
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float n);
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float n);
    Vec2 velocity() const { return velocity_; }
    void stopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    void onPointerDown(PointerEvent& e) override;
    void onBeginDrag(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onEndDrag(PointerEvent& e) override;
    void onScroll(PointerEvent& e) override;
    void remapReferences(const CloneMap& map) override { map.remap(content); }

protected:
    void lateUpdate() override;
    void onDisable() override;

private:
    struct Bounds {
        Rect view;     // viewport rect, viewport space
        Rect content;  // content rect, viewport space
        bool ok = false;
    };
    Bounds bounds() const;
    // Moves the content by d (viewport space).
    void moveContent(Vec2 d);
    void clamp();
    Vec2 toViewport(Vec2 screen) const;

    Vec2 velocity_{};
    Vec2 lastPointer_{};
    bool dragging_ = false;
};

}  // namespace tt::platform
