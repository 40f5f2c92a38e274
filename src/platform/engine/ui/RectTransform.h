#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Math.h"

namespace tt::platform {

// UI layout of a node, y-up like the world. Anchors are fractions of the parent's rect:
// (0,0) bottom-left, (1,1) top-right. The pivot is a fraction of this rect. The node's local
// position is the pivot's place in the parent: the anchor reference point (anchors lerped by
// the pivot) plus anchoredPosition. The size is (anchorMax - anchorMin) * parent size + sizeDelta.
//
// The node's localPosition stays the truth for position (move tweens on UI nodes just work);
// anchoredPosition is read from it and written to it. When the parent rect changes (window
// resize), the anchored position is kept and the local position recomputed.
// The parent rect is that of the nearest ancestor RectTransform (the Canvas root has one).
class RectTransform : public ClonableComponent<RectTransform> {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vec2 a);
    void setAnchorMax(Vec2 a);
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 p);
    void setSizeDelta(Vec2 s);

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);

    // Stretch to the parent's rect with these insets (the full-screen blocker uses zero).
    void stretchToParent(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Fixed size, anchored at one point of the parent.
    void place(Vec2 anchor, Vec2 size, Vec2 anchoredPosition = {}, Vec2 pivot = {0.5f, 0.5f});

    // This rect in its own local space (the pivot at the origin).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // Set the size along one axis, keeping anchors (adjusts sizeDelta).
    void setSizeWithCurrentAnchors(Vec2 size);
    // The parent's rect in the parent's local space.
    Rect parentRect() const;

    // The four corners in world (screen-pixel) space: bottom-left, top-left, top-right, bottom-right.
    void worldCorners(Vec2 out[4]) const;
    // Screen point (pixels, y-up) inside this rect, through every rotation and scale above it.
    bool containsScreenPoint(Vec2 screen) const;
    // Screen point -> this rect's local space (pivot at origin); nullopt-like false on a
    // degenerate transform.
    bool screenToLocal(Vec2 screen, Vec2& local) const;

    // Recomputes the node's local position after the parent rect changed (a resize, a new
    // parent, a clone placed under a real parent), keeping the anchored position. The Canvas
    // runs it over its tree at the start of every frame. Rects without a RectTransform parent
    // use a zero-size rect.
    void relayout();

protected:
    void awake() override;

private:
    Vec2 anchorReference(const Rect& parent) const;
    void applyKeepingAnchoredPosition(Vec2 anchored);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    Vec2 lastAnchored_{};
    Rect lastParent_{};
};

}  // namespace tt::platform
