/*
 * Draws a UI rectangle, whole or partly filled, from the layout of the node's RectTransform. The
 * rect is first shrunk to the texture's aspect if asked, and everything after that, texture
 * coordinates included, is measured against the shrunk rect. Straight fills go out as one quad;
 * the radial fill becomes a triangle fan around the centre. Corners are worked out in local space
 * with y up and then taken to the screen by one matrix.
 */
#include "platform/engine/render/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/scene/Node.h"
#include "platform/engine/ui/RectTransform.h"

namespace tt::platform {

void Image::setFillAmount(float value) {
    // std::clamp would let NaN through, so any non-finite value becomes a full fill.
    amount = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
}

void Image::drawUi(DrawContext& context) {
    const auto* layout = node().getComponent<RectTransform>();
    if (layout == nullptr) {
        return;
    }
    const Colour c = effectiveColour();
    // A Simple image ignores the fill amount, so only the other modes vanish at zero.
    if (c.a <= 0.0f || (fill != Fill::Simple && amount <= 0.0f)) {
        return;
    }
    Rect r = layout->rect();
    if (preserveAspect && texture && texture->width() > 0 && texture->height() > 0) {
        const float aspect =
            static_cast<float>(texture->width()) / static_cast<float>(texture->height());
        const Vec2 centre = r.centre();
        // The side that is too long is cut and the centre kept: a 200 x 100 rect with a square
        // texture becomes 100 x 100, moved in by 50 on the left.
        if (r.width / r.height > aspect) {
            r.width = r.height * aspect;
        } else {
            r.height = r.width / aspect;
        }
        r.x = centre.x - r.width * 0.5f;
        r.y = centre.y - r.height * 0.5f;
    }
    if (r.width <= 0.0f || r.height <= 0.0f) {
        return;
    }
    const Affine2 m = context.toScreen() * node().worldMatrix();
    const SDL_Color colour = toSdl(c);
    // Local point → vertex, with the texture coordinate from its place in the rect.
    auto vertex = [&](Vec2 p) {
        const Vec2 s = m.apply(p);
        return SDL_Vertex{
            {s.x, s.y}, colour, {(p.x - r.x) / r.width, 1.0f - (p.y - r.y) / r.height}};
    };

    TriangleBatch batch;
    if (fill == Fill::Simple || fill == Fill::Horizontal || fill == Fill::Vertical) {
        Rect part = r;
        const float t = fill == Fill::Simple ? 1.0f : amount;
        if (fill == Fill::Horizontal) {
            part.width = r.width * t;
            if (fillFromEnd) {
                part.x = r.x + r.width - part.width;
            }
        } else if (fill == Fill::Vertical) {
            part.height = r.height * t;
            if (fillFromEnd) {
                part.y = r.y + r.height - part.height;
            }
        }
        const Vec2 corners[4] = {m.apply(part.min()), m.apply({part.x + part.width, part.y}),
                                 m.apply(part.max()), m.apply({part.x, part.y + part.height})};
        // The texture is cropped with the part, not squeezed into it: a horizontal fill of 0.25
        // from the end covers u from 0.75 to 1.
        const float u0 = (part.x - r.x) / r.width;
        const float u1 = (part.x + part.width - r.x) / r.width;
        // v runs down while local y runs up, so v0 comes from the part's upper edge and v1 from
        // its lower one.
        const float v0 = 1.0f - (part.y + part.height - r.y) / r.height;
        const float v1 = 1.0f - (part.y - r.y) / r.height;
        context.submitQuad(texture.get(), corners, colour, u0, v0, u1, v1);
        return;
    } else {
        // Fan from the centre to points on the border, swept from 12 o'clock.
        const Vec2 centre = r.centre();
        const float hw = r.width * 0.5f;
        const float hh = r.height * 0.5f;
        auto border = [&](float turn) {
            // `turn` is a fraction of a full circle. 0 points up, and 0.25 points right, or left
            // with fillFromEnd.
            const float angle = kPi * 0.5f + (fillFromEnd ? 1.0f : -1.0f) * turn * 2.0f * kPi;
            const Vec2 dir{std::cos(angle), std::sin(angle)};
            // Distance along the ray to the side walls and to the top or bottom; the nearer one is
            // the border. The huge value stands for a ray parallel to that pair of walls.
            const float sx = std::fabs(dir.x) > 1e-6f ? hw / std::fabs(dir.x) : 1e9f;
            const float sy = std::fabs(dir.y) > 1e-6f ? hh / std::fabs(dir.y) : 1e9f;
            return centre + dir * std::min(sx, sy);
        };
        // Sample the sweep evenly and at the rect's corners, so the corners stay sharp.
        std::vector<float> turns;
        const int steps = std::max(1, static_cast<int>(std::ceil(amount * 64.0f)));
        for (int i = 0; i <= steps; ++i) {
            turns.push_back(amount * static_cast<float>(i) / static_cast<float>(steps));
        }
        // The turn at which the sweep meets the upper right corner, with the other three following
        // by symmetry. A square gives 0.125, 0.375, 0.625 and 0.875.
        const float corner = std::atan2(hw, hh) / (2.0f * kPi);
        for (float t : {corner, 0.5f - corner, 0.5f + corner, 1.0f - corner}) {
            if (t < amount) {
                turns.push_back(t);
            }
        }
        // The fan joins neighbouring points, so the corners must take their place within the
        // sweep.
        std::sort(turns.begin(), turns.end());
        std::vector<SDL_Vertex> fan;
        fan.reserve(turns.size() + 1);
        // The centre has to come first: every triangle shares it, which keeps the fan correct past
        // half a turn, where the shape is no longer convex.
        fan.push_back(vertex(centre));
        for (float t : turns) {
            fan.push_back(vertex(border(t)));
        }
        batch.addFan(fan);
    }
    context.submit(texture.get(), batch);
}

}  // namespace tt::platform
