/*
 * Gathers a scene's active drawables into a world list and a UI list, sorts both, and has each
 * item draw into a DrawContext that feeds the frame record. World items go through the camera's
 * map and then the y flip, UI items through the flip alone, so a clip polygon must be mapped with
 * the transform of its own pass. Both passes reuse one clip buffer, which can still hold the
 * previous item's polygon. Only once everything is recorded does the record's hash decide whether
 * the target is touched.
 */
#include "platform/engine/render/SceneRenderer.h"

#include <algorithm>

#include "platform/engine/render/Drawable.h"
#include "platform/engine/render/Mask2D.h"
#include "platform/engine/render/UiDrawable.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectClip.h"
#include "platform/engine/ui/RectTransform.h"

namespace tt::platform {
namespace {

// Screen pixels y-up (the scene's screen space) → SDL pixels y-down.
Affine2 flipFor(int height) {
    // Maps y to height - y: with a height of 1280, y = 0 lands on 1280 and y = 1280 on 0.
    return {1.0f, 0.0f, 0.0f, -1.0f, 0.0f, static_cast<float>(height)};
}

Affine2 cameraMap(const Camera& camera) {
    // The camera is affine: read the map from three points.
    const Vec2 o = camera.worldToScreen({0.0f, 0.0f});
    const Vec2 x = camera.worldToScreen({1.0f, 0.0f}) - o;
    const Vec2 y = camera.worldToScreen({0.0f, 1.0f}) - o;
    // The first two pairs are where the unit x and y steps go, the last is where the origin goes;
    // subtracting o above keeps the translation out of the steps.
    return {x.x, x.y, y.x, y.y, o.x, o.y};
}

// Fills clip with the mask's polygon in SDL pixels; false when the mask is gone or off,
// which hides what it masks.
bool maskPolygon(const WeakRef<Mask2D>& mask, const Affine2& toPixels, std::vector<Vec2>& clip) {
    Mask2D* m = mask.get();
    if (m == nullptr || !m->isActiveAndEnabled()) {
        return false;
    }
    clip = m->worldPolygon();
    for (Vec2& p : clip) {
        p = toPixels.apply(p);
    }
    // Fewer than three points enclose no area, so the item is skipped like one whose mask is off.
    return clip.size() >= 3;
}

// Intersects clip with the rect of every enabled RectClip on the node and above it (a scroll
// view's viewport). False when something clips and nothing is left to draw.
bool applyRectClips(const Node& node, const Affine2& toPixels, std::vector<Vec2>& clip,
                    bool& clipping) {
    for (const Node* n = &node; n != nullptr; n = n->parent()) {
        const auto* rc = n->getComponent<RectClip>();
        if (rc == nullptr || !rc->enabled()) {
            continue;
        }
        const auto* rt = n->getComponent<RectTransform>();
        if (rt == nullptr) {
            continue;
        }
        Vec2 corners[4];
        rt->worldCorners(corners);
        std::vector<Vec2> rect;
        for (Vec2 c : corners) {
            rect.push_back(toPixels.apply(c));
        }
        // The first rect replaces the buffer, as it may hold an earlier item's polygon; later
        // ones, or a first one after a mask, narrow what is there.
        clip = clipping ? intersectConvex(clip, rect) : rect;
        clipping = true;
        // An empty clip must end here: passed on to setClip it would mean no clipping at all.
        if (clip.empty()) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool SceneRenderer::render(Scene& scene, RenderTarget& target, bool onlyWhenChanged) {
    world.clear();
    ui.clear();
    std::uint32_t sequence = 0;
    scene.forEachActiveNode([&](Node& node) {
        for (std::size_t i = 0; i < node.componentCount(); ++i) {
            Component* c = node.component(i);
            if (c == nullptr || !c->enabled() || c->destroying()) {
                continue;
            }
            if (auto* d = dynamic_cast<Drawable*>(c)) {
                // std::sort does not keep equal items in order, so the sequence number carries the
                // tree order into both sorts.
                world.push_back({d, d->sortingLayer, d->sortingOrder, sequence++});
            } else if (auto* u = dynamic_cast<UiDrawable*>(c)) {
                // UI outside a Canvas sorts as order 0.
                const auto* canvas = node.getComponentInParent<Canvas>();
                ui.push_back(
                    {u, &node, canvas != nullptr ? canvas->sortingOrder() : 0, sequence++});
            }
        }
    });
    std::sort(world.begin(), world.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    std::sort(ui.begin(), ui.end(), [](const UiItem& a, const UiItem& b) {
        if (a.canvasOrder != b.canvasOrder) return a.canvasOrder < b.canvasOrder;
        return a.sequence < b.sequence;
    });

    const int height = target.pixelHeight();
    const Affine2 flip = flipFor(height);
    const Camera* camera = scene.mainCamera();
    record.begin(toSdl(camera != nullptr ? camera->background() : Colour::black()),
                 target.pixelWidth(), height);
    // Without a camera, world units are taken as y-up screen pixels, at one pixel per unit.
    const Affine2 worldToPixels = camera != nullptr ? flip * cameraMap(*camera) : flip;
    const float ppu = camera != nullptr ? camera->pixelsPerUnit() : 1.0f;

    submitted = 0;
    drawn = 0;
    {
        DrawContext context(target, worldToPixels, ppu, &record);
        for (const WorldItem& item : world) {
            if (item.drawable->useMask) {
                if (!maskPolygon(item.drawable->mask, worldToPixels, clip)) {
                    continue;
                }
                context.setClip(clip);
            } else {
                // The context serves the whole pass, so an unmasked item has to clear the clip set
                // for the one before it.
                context.setClip({});
            }
            item.drawable->draw(context);
            // Counts draw calls, including those of a drawable that then submits nothing, such as
            // a hidden sprite.
            ++drawn;
        }
        submitted += context.submitted();
    }
    {
        DrawContext context(target, flip, 1.0f, &record);
        for (const UiItem& item : ui) {
            bool clipping = false;
            if (item.drawable->useMask) {
                if (!maskPolygon(item.drawable->mask, flip, clip)) {
                    continue;
                }
                // Tells applyRectClips to intersect with the mask's polygon instead of overwriting
                // it.
                clipping = true;
            }
            if (!applyRectClips(*item.node, flip, clip, clipping)) {
                continue;
            }
            context.setClip(clipping ? std::span<const Vec2>(clip) : std::span<const Vec2>());
            item.drawable->drawUi(context);
            ++drawn;
        }
        submitted += context.submitted();
    }
    // The counters already describe the frame just recorded, even when its replay is skipped.
    if (onlyWhenChanged && haveDrawn && record.hash() == drawnHash) {
        return false;
    }
    record.replay(target);
    drawnHash = record.hash();
    haveDrawn = true;
    return true;
}

}  // namespace tt::platform
