#pragma once

#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/NodeHandle.h"

namespace tt::platform {

// What a pointer handler is told. Positions are screen pixels (origin bottom-left, y up);
// worldPosition is the same point through the main camera.
struct PointerEvent {
    int touchId = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // since the previous frame
    Vec2 wheel;  // a ScrollHandler's wheel notches (x right, y away from the player)
    Vec2 worldPosition;
    NodeHandle pressed;  // the node that took the press
    NodeHandle hit;      // what is under the pointer now
    bool dragging = false;
    bool eligibleForClick = true;
    bool overUi = false;
};

// Mixins for components that react to pointers; the EventSystem finds the handler on the hit
// node or its nearest ancestor that has one, like a bubbling event. UI graphics and 2D
// colliders both receive them (UI first: a UI hit hides the world behind it).
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEvent& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    // Sent to the node that took the press, wherever the pointer is released.
    virtual void onPointerUp(PointerEvent& e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    // Press and release on the same handler without a drag in between.
    virtual void onPointerClick(PointerEvent& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(PointerEvent& e) = 0;
    virtual void onDrag(PointerEvent& e) = 0;
    virtual void onEndDrag(PointerEvent& e) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    // The mouse wheel turned over the node (or a child without a handler of its own).
    virtual void onScroll(PointerEvent& e) = 0;
};

}  // namespace tt::platform
