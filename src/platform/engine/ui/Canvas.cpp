/*
 * Keeps a canvas node centred on the screen and scaled from the reference resolution. Setters and
 * awake() force a fit, while enabling and the per-frame layoutAll() refit only when the stored
 * screen size differs.
 */
#include "platform/engine/ui/Canvas.h"

#include <cmath>

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/RectTransform.h"

namespace tt::platform {

void Canvas::setReferenceResolution(Vec2 r) {
    if (r.x > 0 && r.y > 0) reference_ = r;
    fit(true);
}

void Canvas::setMatchWidthOrHeight(float m) {
    match_ = std::fmin(1.0f, std::fmax(0.0f, m));
    fit(true);
}

void Canvas::awake() {
    if (!node().getComponent<RectTransform>()) node().addComponent<RectTransform>();
    fit(true);
}

void Canvas::onEnable() {
    fit();
}
void Canvas::onDisable() {}

void Canvas::fit(bool force) {
    const Scene* s = scene();
    if (!s) return;
    const int w = s->screen().width;
    const int h = s->screen().height;
    if (!force && w == fittedWidth_ && h == fittedHeight_) return;
    fittedWidth_ = w;
    fittedHeight_ = h;
    // Log space makes doubling and halving cancel out. With a 720 x 1280 reference, a 1440 x 1280
    // screen and match 0.5, sw is 1 and sh is 0, so the factor is 2^0.5, about 1.41. The fmax
    // keeps a zero-sized screen out of log2.
    const float sw = std::log2(std::fmax(1.0f, float(w)) / reference_.x);
    const float sh = std::log2(std::fmax(1.0f, float(h)) / reference_.y);
    scaleFactor_ = std::exp2(sw + (sh - sw) * match_);

    Node& n = node();
    n.setLocalPosition({w * 0.5f, h * 0.5f, n.localPosition().z});
    n.setLocalRotation(0.0f);
    n.setLocalScale(Vec3{scaleFactor_, scaleFactor_, 1.0f});
    RectTransform* rt = n.getComponent<RectTransform>();
    if (!rt) return;
    // The canvas rect is the whole screen in canvas units, pivot at its centre. It has no
    // RectTransform parent, so its size is all sizeDelta.
    rt->setPivot({0.5f, 0.5f});
    rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // Dividing by the scale cancels the node's own scale: in that example 1440 / 1.41 is about
    // 1018 units wide.
    rt->setSizeDelta({w / scaleFactor_, h / scaleFactor_});
    n.setLocalPosition({w * 0.5f, h * 0.5f, n.localPosition().z});
}

void Canvas::layoutAll(Scene& scene) {
    for (Canvas* c : scene.root().getComponentsInChildren<Canvas>(false)) {
        if (!c->isActiveAndEnabled()) continue;
        c->fit();
        if (auto* rt = c->node().getComponent<RectTransform>()) rt->relayout();
    }
}

}  // namespace tt::platform
