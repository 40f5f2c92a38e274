/*
 * Turns anchors, pivot and size delta into a rect and a local position, and keeps children in
 * place when those change. The rect is not cached: each query climbs to the nearest RectTransform
 * ancestor and recomputes it from there. Changes travel the other way, with relayout and
 * relayoutBelow calling each other down the tree. lastParent_ holds the parent rect that
 * setAnchoredPosition last worked with, which lets relayout recover the anchored position after
 * the parent has already changed.
 */
#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/Canvas.h"

namespace tt::platform {

namespace {
// RectTransforms under node whose nearest RectTransform ancestor is node's.
void relayoutBelow(Node& node) {
    // Nodes without a RectTransform are looked through; the search stops at one that has it,
    // because its own relayout carries on below.
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        Node& c = *node.child(i);
        if (auto* r = c.getComponent<RectTransform>())
            r->relayout();
        else
            relayoutBelow(c);
    }
}

const RectTransform* parentRectTransform(const Node& node) {
    for (const Node* p = node.parent(); p; p = p->parent())
        if (const auto* r = p->getComponent<RectTransform>()) return r;
    return nullptr;
}
}  // namespace

Rect RectTransform::parentRect() const {
    if (const RectTransform* p = parentRectTransform(node())) return p->rect();
    return {};
}

Rect RectTransform::rect() const {
    const Rect pr = parentRect();
    // With anchors 0 to 1, a parent 800 wide and a delta of -20, the width is 780. With equal
    // anchors the parent term is zero and the delta alone is the size.
    const Vec2 size{(anchorMax_.x - anchorMin_.x) * pr.width + sizeDelta_.x,
                    (anchorMax_.y - anchorMin_.y) * pr.height + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::anchorReference(const Rect& parent) const {
    // The point of the anchor box under our pivot, minus where the pivot sits for sizeDelta.
    const Vec2 amin{parent.x + anchorMin_.x * parent.width,
                    parent.y + anchorMin_.y * parent.height};
    const Vec2 amax{parent.x + anchorMax_.x * parent.width,
                    parent.y + anchorMax_.y * parent.height};
    // Anchors 0.25 to 0.75 in a parent with x -100 and width 200 span -50 to 50; a pivot of 0.5
    // picks 0.
    return {amin.x + (amax.x - amin.x) * pivot_.x, amin.y + (amax.y - amin.y) * pivot_.y};
}

Vec2 RectTransform::anchoredPosition() const {
    return node().localPosition().xy() - anchorReference(parentRect());
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    const Rect pr = parentRect();
    const Vec3 lp = node().localPosition();
    node().setLocalPosition({anchorReference(pr) + p, lp.z});
    lastAnchored_ = p;
    lastParent_ = pr;
}

void RectTransform::applyKeepingAnchoredPosition(Vec2 anchored) {
    setAnchoredPosition(anchored);
    // Anchors and pivot change our rect, which our children hang from.
    relayoutBelow(node());
}

void RectTransform::setAnchorMin(Vec2 a) {
    // Read before the anchors change, since it is derived from them; read afterwards it would
    // already include the shift that is to be undone.
    const Vec2 ap = anchoredPosition();
    anchorMin_ = a;
    applyKeepingAnchoredPosition(ap);
}

void RectTransform::setAnchorMax(Vec2 a) {
    const Vec2 ap = anchoredPosition();
    anchorMax_ = a;
    applyKeepingAnchoredPosition(ap);
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    const Vec2 ap = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    applyKeepingAnchoredPosition(ap);
}

void RectTransform::setPivot(Vec2 p) {
    const Vec2 ap = anchoredPosition();
    pivot_ = p;
    applyKeepingAnchoredPosition(ap);
}

void RectTransform::setSizeDelta(Vec2 s) {
    // The anchor reference does not depend on sizeDelta_, so our own local position stays valid
    // and only the children need work.
    sizeDelta_ = s;
    // Children anchored to us move with our size.
    relayoutBelow(node());
}

void RectTransform::setSizeWithCurrentAnchors(Vec2 size) {
    const Rect pr = parentRect();
    // Solves the size formula of rect() for the delta: a width of 300 with anchors 0 to 1 in a
    // parent 400 wide gives -100.
    setSizeDelta({size.x - (anchorMax_.x - anchorMin_.x) * pr.width,
                  size.y - (anchorMax_.y - anchorMin_.y) * pr.height});
}

void RectTransform::stretchToParent(float left, float bottom, float right, float top) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    pivot_ = {0.5f, 0.5f};
    // offsetMin = (left, bottom), offsetMax = (-right, -top).
    setSizeDelta({-(left + right), -(bottom + top)});
    // Unequal insets move the centre: left 10 and right 30 give a width delta of -40 and an x of
    // -10.
    setAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

void RectTransform::place(Vec2 anchor, Vec2 size, Vec2 anchoredPosition, Vec2 pivot) {
    anchorMin_ = anchor;
    anchorMax_ = anchor;
    pivot_ = pivot;
    setSizeDelta(size);
    setAnchoredPosition(anchoredPosition);
}

void RectTransform::relayout() {
    const Rect pr = parentRect();
    // Example with both anchors at the parent's right edge, which moves from 100 to 150: local x
    // 80 reads as -20 against the old rect, so 130 is written.
    if (!(pr == lastParent_)) {
        // Keep the anchored position measured against the old parent rect.
        const Vec2 ap = node().localPosition().xy() - anchorReference(lastParent_);
        setAnchoredPosition(ap);
    }
    // Done even when our parent rect is unchanged, because a rect further down may still have a
    // different one recorded.
    relayoutBelow(node());
}

// A clone or a reparented element keeps the anchored position it had under its old parent.
void RectTransform::awake() {
    relayout();
}

void RectTransform::worldCorners(Vec2 out[4]) const {
    const Rect r = rect();
    const Affine2& m = node().worldMatrix();
    out[0] = m.apply({r.x, r.y});
    out[1] = m.apply({r.x, r.y + r.height});
    out[2] = m.apply({r.x + r.width, r.y + r.height});
    out[3] = m.apply({r.x + r.width, r.y});
}

bool RectTransform::screenToLocal(Vec2 screen, Vec2& local) const {
    const Affine2& m = node().worldMatrix();
    // A transform that collapses an axis has no inverse; containsScreenPoint then reports a miss.
    if (!m.invertible()) return false;
    local = m.inverse().apply(screen);
    return true;
}

bool RectTransform::containsScreenPoint(Vec2 screen) const {
    Vec2 local;
    return screenToLocal(screen, local) && rect().contains(local);
}

}  // namespace tt::platform
