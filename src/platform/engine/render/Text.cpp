/*
 * Rasterises a text at the pixel size it will show at, then places the texture in its rect and
 * submits it whole or letter by letter. Layout happens in the node's local units, y up, while the
 * texture is measured in pixels; scale converts between the two. The size, font size and letters
 * kept here are by-products of drawing, so a draw that returns early for empty or transparent text
 * leaves the earlier values standing.
 */
#include "platform/engine/render/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/RenderTarget.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/ui/RectTransform.h"

namespace tt::platform {

void Text::drawUi(DrawContext& context) {
    const auto* layout = node().getComponent<RectTransform>();
    if (layout == nullptr || content.empty()) {
        return;
    }
    const Colour c = effectiveColour();
    if (c.a <= 0.0f) {
        return;
    }
    const Rect r = layout->rect();
    // The root of the determinant gives one scale that rotation and the y flip do not affect; its
    // lower bound keeps the divisions by scale finite.
    const Affine2 m = context.toScreen() * node().worldMatrix();
    // Canvas units → pixels along the text's own axes (the canvas scale, times any local scale).
    const float scale = std::max(1e-4f, std::sqrt(std::fabs(m.determinant())));
    TextStyle style;
    style.face = face;
    // A fontSize of 36 at scale 1.5 rasterises at 54 pixels.
    style.pixelSize = std::clamp(static_cast<int>(std::lround(fontSize * scale)), 1, 512);
    style.align = align;
    style.bold = bold;
    style.wrapWidth = wrap ? std::max(1, static_cast<int>(std::floor(r.width * scale))) : 0;
    TexturePtr texture = context.target().text().render(content, style);
    if (shrinkToFit && texture) {
        // The extra pixel gives rounding some slack, so a text that just fits is not shrunk.
        const int fitW = static_cast<int>(std::floor(r.width * scale)) + 1;
        const int fitH = static_cast<int>(std::floor(r.height * scale)) + 1;
        const int smallest = std::max(1, static_cast<int>(std::lround(style.pixelSize * 0.4f)));
        while (texture && (texture->width() > fitW || texture->height() > fitH) &&
               style.pixelSize > smallest) {
            // Integer division always takes off at least one pixel, so the loop ends: 54 goes to
            // 49, then 45, and stops at 22 at the latest.
            style.pixelSize = std::max(smallest, style.pixelSize * 92 / 100);
            texture = context.target().text().render(content, style);
        }
    }
    if (!texture) {
        lastSize = {};
        return;
    }
    lastFontSize = static_cast<float>(style.pixelSize) / scale;
    const float w = static_cast<float>(texture->width()) / scale;
    const float h = static_cast<float>(texture->height()) / scale;
    lastSize = {w, h};
    // A text wider than its rect still follows the alignment: centred, 120 units in a rect of 100
    // stick out by 10 on both sides.
    float x = r.x;
    if (align == TextAlign::Center) {
        x = r.x + (r.width - w) * 0.5f;
    } else if (align == TextAlign::Right) {
        x = r.x + r.width - w;
    }
    float y = r.y + (r.height - h) * 0.5f;
    if (verticalAlign == VerticalAlign::Top) {
        y = r.y + r.height - h;
    } else if (verticalAlign == VerticalAlign::Bottom) {
        y = r.y;
    }
    // Stays empty for text drawn whole, so letters() never returns those of an earlier draw.
    laidOut.clear();
    if (letterModifier && style.wrapWidth == 0) {
        const float tw = static_cast<float>(texture->width());
        const float th = static_cast<float>(texture->height());
        for (const TextRenderer::LetterBox& box :
             context.target().text().letterBoxes(content, style, texture->width())) {
            TextLetter letter;
            const float lx0 = x + static_cast<float>(box.x0) / scale;
            const float lx1 = x + static_cast<float>(box.x1) / scale;
            const float ly1 = y + h - static_cast<float>(box.y0) / scale;  // texture y runs down
            const float ly0 = y + h - static_cast<float>(box.y1) / scale;
            letter.corners[0] = {lx0, ly0};
            letter.corners[1] = {lx1, ly0};
            letter.corners[2] = {lx1, ly1};
            letter.corners[3] = {lx0, ly1};
            letter.u0 = static_cast<float>(box.x0) / tw;
            letter.u1 = static_cast<float>(box.x1) / tw;
            letter.v0 = static_cast<float>(box.y0) / th;
            letter.v1 = static_cast<float>(box.y1) / th;
            letter.byteOffset = box.byteOffset;
            laidOut.push_back(letter);
        }
        // The modifier works on a copy, so letters() keeps the plain layout and changes do not add
        // up from draw to draw.
        std::vector<TextLetter> shown = laidOut;
        letterModifier(shown);
        for (const TextLetter& letter : shown) {
            Vec2 quad[4];
            for (int i = 0; i < 4; ++i) {
                quad[i] = m.apply(letter.corners[i]);
            }
            context.submitQuad(texture.get(), quad, toSdl(c * letter.colour), letter.u0, letter.v0,
                               letter.u1, letter.v1);
        }
        return;
    }
    // Whole pixels on an unrotated canvas keep glyphs crisp.
    Vec2 corners[4] = {m.apply({x, y}), m.apply({x + w, y}), m.apply({x + w, y + h}),
                       m.apply({x, y + h})};
    // Both off-diagonal terms near zero mean no rotation or skew. The top-left corner is rounded
    // and all four move by the same shift, which keeps the quad's size: a corner at 10.4 moves
    // everything by -0.4.
    if (std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f) {
        const float dx = std::round(corners[3].x) - corners[3].x;
        const float dy = std::round(corners[3].y) - corners[3].y;
        for (Vec2& p : corners) {
            p.x += dx;
            p.y += dy;
        }
    }
    context.submitQuad(texture.get(), corners, toSdl(c));
}

}  // namespace tt::platform
