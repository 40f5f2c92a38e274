/*
 * Turns a sprite's size, pivot and node matrix into four corners, maps them to the screen and
 * submits them as one textured or flat quad.
 */
#include "platform/engine/render/Sprite.h"

#include "platform/engine/scene/Node.h"

namespace tt::platform {

void Sprite::setTexture(TexturePtr texture, float pixelsPerUnit) {
    picture = std::move(texture);
    // A zero or negative density falls back to 100 pixels per unit, which avoids a division by
    // zero.
    unitsPerPixel = pixelsPerUnit > 0.0f ? 1.0f / pixelsPerUnit : 0.01f;
}

Vec2 Sprite::size() const {
    if (hasExplicitSize || !picture) {
        return explicitSize;
    }
    return {static_cast<float>(picture->width()) * unitsPerPixel,
            static_cast<float>(picture->height()) * unitsPerPixel};
}

void Sprite::worldCorners(Vec2 out[4]) const {
    const Vec2 s = size();
    // Puts the pivot on the node's origin: a 2 x 1 sprite with pivot 0.5, 0.5 starts at -1, -0.5.
    const float x0 = -pivot.x * s.x;
    const float y0 = -pivot.y * s.y;
    const Affine2& m = node().worldMatrix();
    out[0] = m.apply({x0, y0});
    out[1] = m.apply({x0 + s.x, y0});
    out[2] = m.apply({x0 + s.x, y0 + s.y});
    out[3] = m.apply({x0, y0 + s.y});
}

void Sprite::draw(DrawContext& context) {
    if (!visible || tint.a <= 0.0f) {
        return;
    }
    Vec2 corners[4];
    worldCorners(corners);
    for (Vec2& c : corners) {
        c = context.toScreen().apply(c);
    }
    context.submitQuad(picture.get(), corners, toSdl(tint), 0.0f, 0.0f, 1.0f, 1.0f, flipX, flipY);
}

}  // namespace tt::platform
