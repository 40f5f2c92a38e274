/*
 * Moves a content node inside a viewport by drag, wheel, glide or code. All of these go through
 * moveContent, which edits the content's local position; no scroll offset is stored, so bounds()
 * measures the content afresh in viewport space. Drag, wheel and glide call clamp() after the move
 * and only then raise onValueChanged, so listeners read the corrected position. velocity_ is
 * gathered in onDrag and spent in lateUpdate once dragging_ is false.
 */
#include "platform/engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/RectTransform.h"

namespace tt::platform {

namespace {
constexpr float kStopSpeed = 1.0f;  // viewport units per second
}

Vec2 ScrollView::toViewport(Vec2 screen) const {
    return node().inverseTransformPoint(screen);
}

ScrollView::Bounds ScrollView::bounds() const {
    Bounds b;
    const auto* vrt = node().getComponent<RectTransform>();
    Node* c = content.get();
    const auto* crt = c ? c->getComponent<RectTransform>() : nullptr;
    // ok stays false here, and callers must test it before they trust the zero-size rects.
    if (!vrt || !crt) return b;
    b.view = vrt->rect();
    Vec2 corners[4];
    crt->worldCorners(corners);
    // The content may be scaled or rotated relative to the viewport, so its extent is the box
    // around all four converted corners.
    Vec2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    for (const Vec2& w : corners) {
        const Vec2 p = toViewport(w);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    b.content = {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
    b.ok = true;
    return b;
}

void ScrollView::moveContent(Vec2 d) {
    Node* c = content.get();
    if (!c || (d.x == 0.0f && d.y == 0.0f)) return;
    // Viewport space -> the content parent's space.
    const Vec2 world = node().transformVector(d);
    // The content's parent need not be the viewport node and may have its own scale, hence the
    // detour through world space. d is a displacement, so the vector forms are used rather than
    // the point ones.
    const Node* p = c->parent();
    const Vec2 local = p ? p->worldMatrix().inverse().applyVector(world) : world;
    const Vec3 lp = c->localPosition();
    c->setLocalPosition({lp.x + local.x, lp.y + local.y, lp.z});
}

void ScrollView::clamp() {
    const Bounds b = bounds();
    if (!b.ok) return;
    Vec2 d{};
    // Content narrower than the view sits at the left; shorter sits at the top.
    if (b.content.width <= b.view.width)
        d.x = b.view.x - b.content.x;
    else if (b.content.x > b.view.x)
        d.x = b.view.x - b.content.x;
    else if (b.content.x + b.content.width < b.view.x + b.view.width)
        d.x = (b.view.x + b.view.width) - (b.content.x + b.content.width);
    // Example: a view from -100 to 100 and content from -50 to 250 leave a gap of 50 at the
    // bottom, so d.y becomes -50.
    const float vTop = b.view.y + b.view.height, cTop = b.content.y + b.content.height;
    if (b.content.height <= b.view.height)
        d.y = vTop - cTop;
    else if (cTop < vTop)
        d.y = vTop - cTop;
    else if (b.content.y > b.view.y)
        d.y = b.view.y - b.content.y;
    // A correction means an edge was reached: that axis stops while the other may go on gliding.
    if (d.x != 0.0f) velocity_.x = 0.0f;
    if (d.y != 0.0f) velocity_.y = 0.0f;
    moveContent(d);
}

float ScrollView::horizontalNormalizedPosition() const {
    const Bounds b = bounds();
    const float hidden = b.content.width - b.view.width;
    if (!b.ok || hidden <= 0.0f) return 0.0f;
    // With the view at x -100 and 200 wide, and content at x -150 and 400 wide, 200 units are
    // hidden and the result is 50 / 200 = 0.25.
    return (b.view.x - b.content.x) / hidden;
}

void ScrollView::setHorizontalNormalizedPosition(float n) {
    const Bounds b = bounds();
    const float hidden = b.content.width - b.view.width;
    // A NaN would pass through std::clamp unchanged and end up in the content's position.
    if (!b.ok || hidden <= 0.0f || !std::isfinite(n)) return;
    n = std::clamp(n, 0.0f, 1.0f);
    // The inverse of the getter: n 0.25 with 200 hidden and the view at -100 puts the content's
    // left edge at -150.
    moveContent({(b.view.x - n * hidden) - b.content.x, 0.0f});
    onValueChanged.invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

float ScrollView::verticalNormalizedPosition() const {
    const Bounds b = bounds();
    const float hidden = b.content.height - b.view.height;
    if (!b.ok || hidden <= 0.0f) return 0.0f;
    // Counted from the bottom, so content scrolled to its top reads 1, while content that fits the
    // view reads 0.
    return (b.view.y - b.content.y) / hidden;
}

void ScrollView::setVerticalNormalizedPosition(float n) {
    const Bounds b = bounds();
    const float hidden = b.content.height - b.view.height;
    if (!b.ok || hidden <= 0.0f || !std::isfinite(n)) return;
    n = std::clamp(n, 0.0f, 1.0f);
    moveContent({0.0f, (b.view.y - n * hidden) - b.content.y});
    onValueChanged.invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

void ScrollView::onPointerDown(PointerEvent& e) {
    (void)e;
    // A touch stops the glide, as on a phone.
    if (draggable) velocity_ = {};
}

void ScrollView::onBeginDrag(PointerEvent& e) {
    // Leaving dragging_ false also makes onDrag ignore the rest of this gesture.
    if (!draggable) return;
    dragging_ = true;
    velocity_ = {};
    // From the press point, so the content stays under the finger.
    lastPointer_ = toViewport(e.pressPosition);
}

void ScrollView::onDrag(PointerEvent& e) {
    if (!dragging_) return;
    const Vec2 now = toViewport(e.position);
    Vec2 d = now - lastPointer_;
    // Follows the pointer even where clamp() holds the content back, so reversing at an edge moves
    // the content at once.
    lastPointer_ = now;
    if (!horizontal) d.x = 0.0f;
    if (!vertical) d.y = 0.0f;
    moveContent(d);
    clamp();
    const float dt = scene() ? scene()->time().unscaledDeltaTime() : 0.0f;
    if (dt > 0.0f) {
        // Smoothed like a finger's speed: recent motion counts most.
        const Vec2 v = d / dt;
        // At 1/60 s the new sample weighs about 0.17; from 0.1 s upwards it replaces the old speed
        // entirely.
        velocity_ = Vec2::lerp(velocity_, v, std::min(1.0f, dt * 10.0f));
    }
    onValueChanged.invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

void ScrollView::onEndDrag(PointerEvent& e) {
    (void)e;
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollView::onScroll(PointerEvent& e) {
    if (!draggable || dragging_) return;
    Vec2 notches = e.wheel;
    // A view that only goes one way takes either wheel (a sideways wheel, or shift).
    if (vertical && !horizontal) notches = {0.0f, notches.y != 0.0f ? notches.y : -notches.x};
    // On a horizontal view a wheel of (0, 1) becomes (-1, 0), which moves the content right by
    // wheelStep.
    if (horizontal && !vertical) notches = {notches.x != 0.0f ? notches.x : -notches.y, 0.0f};
    // Away from the player shows what is above: the content moves down (and right for x < 0).
    const Vec2 d{horizontal ? -notches.x * wheelStep : 0.0f,
                 vertical ? -notches.y * wheelStep : 0.0f};
    if (d.x == 0.0f && d.y == 0.0f) return;
    velocity_ = {};
    moveContent(d);
    clamp();
    onValueChanged.invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

void ScrollView::lateUpdate() {
    if (dragging_ || (velocity_.x == 0.0f && velocity_.y == 0.0f)) return;
    const float dt = scene()->time().unscaledDeltaTime();
    if (dt <= 0.0f) return;
    // Raising the rate to dt makes the decay independent of the frame rate: at 0.135 the speed
    // falls to 13.5% after a second, however many frames that took.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    // The decay alone only approaches zero; the cut-off ends the glide, and with it the event
    // raised on each gliding frame.
    if (std::fabs(velocity_.x) < kStopSpeed) velocity_.x = 0.0f;
    if (std::fabs(velocity_.y) < kStopSpeed) velocity_.y = 0.0f;
    moveContent(velocity_ * dt);
    clamp();
    onValueChanged.invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

void ScrollView::onDisable() {
    // Disabling in mid-drag must drop both, or the view would come back still dragging or gliding.
    dragging_ = false;
    velocity_ = {};
}

}  // namespace tt::platform
