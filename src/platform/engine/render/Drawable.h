#pragma once

#include <cstdint>
#include <span>

#include "platform/engine/assets/Texture.h"
#include "platform/engine/render/Geometry.h"
#include "platform/engine/render/Mask2D.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Math.h"

namespace tt::platform {

class RenderTarget;
class FrameRecord;

// World drawables go through the camera; screen drawables (the UI) are laid out in window
// pixels and drawn over the whole world.
enum class DrawSpace { World, Screen };

// What a drawable needs while it draws: the map from its space to screen pixels and a place
// to hand triangles to. Triangles handed in are clipped to the drawable's mask, if any.
class DrawContext {
public:
    // With a record, what is handed in is recorded for a later replay instead of drawn.
    DrawContext(RenderTarget& target, const Affine2& worldToScreen, float pixelsPerUnit,
                FrameRecord* record = nullptr)
        : target_(target),
          worldToScreen_(worldToScreen),
          pixelsPerUnit_(pixelsPerUnit),
          record_(record) {}

    RenderTarget& target() const { return target_; }
    // World (or, for screen drawables, layout) space to screen pixels.
    const Affine2& toScreen() const { return worldToScreen_; }
    // Screen pixels per world unit, for rasterising pictures and text at the size they show.
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    void submit(const Texture* texture, const TriangleBatch& batch);
    // A textured rectangle (corners in screen pixels: bottom-left, bottom-right, top-right,
    // top-left of the picture, as seen unflipped) showing the texture's part (u0, v0)-(u1, v1),
    // v down. Unmasked, unsheared rectangles go through SDL_RenderCopyEx, which maps texels
    // exactly; others become two triangles, whose shared edge the software renderer can show.
    void submitQuad(const Texture* texture, const Vec2 corners[4], SDL_Color colour,
                    float u0 = 0.0f, float v0 = 0.0f, float u1 = 1.0f, float v1 = 1.0f,
                    bool flipX = false, bool flipY = false);
    // Set by the renderer for each drawable: the clip polygon in screen pixels (empty = none).
    void setClip(std::span<const Vec2> polygon) { clip_ = polygon; }
    bool clipped() const { return !clip_.empty(); }
    int submitted() const { return submitted_; }

private:
    RenderTarget& target_;
    Affine2 worldToScreen_;
    float pixelsPerUnit_;
    FrameRecord* record_;
    std::span<const Vec2> clip_;
    TriangleBatch scratch_;
    int submitted_ = 0;
};

// Base of everything the renderer draws. Order: screen drawables after world ones, then by
// sorting layer, then by sorting order (the whole int32 range), then by place in the tree
// (depth first, siblings in order).
class Drawable : public Component {
public:
    int sortingLayer = 0;
    std::int32_t sortingOrder = 0;
    // When set, the drawable shows only inside that mask's shape; a destroyed mask hides it.
    WeakRef<Mask2D> mask;
    bool useMask = false;

    virtual DrawSpace space() const { return DrawSpace::World; }
    virtual void draw(DrawContext& context) = 0;

    void setMask(Mask2D* m) {
        mask = m;
        useMask = m != nullptr;
    }

protected:
    Drawable() = default;
    Drawable(const Drawable& other)
        : Component(other),
          sortingLayer(other.sortingLayer),
          sortingOrder(other.sortingOrder),
          mask(other.mask),
          useMask(other.useMask) {}
    void remapMask(const CloneMap& map) { map.remap(mask); }
};

}  // namespace tt::platform
