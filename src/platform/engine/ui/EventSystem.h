#pragma once

#include <vector>

#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/scene/PointerEvents.h"
#include "platform/engine/scene/SceneSystem.h"

namespace tt::platform {

class Scene;
class Collider2D;
class Graphic;

// Routes touches to pointer handlers (and the mouse wheel to the scroll handler under it), once per frame before the updates (Scene::frame), so a
// press or click callback has run before any update looks at the touch that ended.
// Hits: UI first (canvases by sortingOrder, then the graphic drawn last = in front), then the
// world's colliders through the main camera.
class EventSystem : public SceneSystem {
public:
    explicit EventSystem(Scene& scene);

    void process();
    // Scene plumbing: canvases are laid out, then the pointers routed, before the update; a new
    // screen size refits every canvas.
    void beforeUpdate() override;
    void screenChanged() override;

    // Topmost UI graphic that catches pointers at a screen point.
    Graphic* raycastUi(Vec2 screen) const;
    // Frontmost collider at a screen point, through the main camera.
    Collider2D* raycastWorld(Vec2 screen) const;
    // The "pointer is over a UI element" test: for a current touch id, or (-1) any current
    // touch, else the last pointer position.
    bool isPointerOverUi(int touchId = -1) const;
    // Screen -> world through the main camera (identity without one).
    Vec2 screenToWorld(Vec2 screen) const;

    // Pixels the pointer must travel before a press becomes a drag (cancelling the click).
    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float px) { dragThreshold_ = px; }

    // Turns pointer events off (nothing is pressed or clicked); handy in tests and loaders.
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }

private:
    struct Press {
        int touchId;
        NodeHandle hitAtPress;
        NodeHandle pressHandler;  // down handler, else click handler
        NodeHandle clickHandler;
        NodeHandle dragHandler;
        Vec2 pressPosition;
        bool dragging = false;
        bool eligibleForClick = true;
        bool overUi = false;
    };
    Press* findPress(int id);
    NodeHandle hitAt(Vec2 screen, bool& overUi) const;
    void fill(PointerEvent& e, const Press& p, Vec2 position, Vec2 delta) const;

    Scene& scene_;
    std::vector<Press> presses_;
    float dragThreshold_ = 10.0f;
    bool enabled_ = true;
};

}  // namespace tt::platform
