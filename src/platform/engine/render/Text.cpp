#include "platform/engine/render/Text.h"

#include "platform/engine/render/RenderTarget.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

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
    const Affine2 m = context.toScreen() * node().worldMatrix();
    // Canvas units → pixels along the text's own axes (the canvas scale, times any local scale).
    const float scale = std::max(1e-4f, std::sqrt(std::fabs(m.determinant())));
    TextStyle style;
    style.face = face;
    style.pixelSize = std::clamp(static_cast<int>(std::lround(fontSize * scale)), 1, 512);
    style.align = align;
    style.bold = bold;
    style.wrapWidth = wrap ? std::max(1, static_cast<int>(std::floor(r.width * scale))) : 0;
    TexturePtr texture = context.target().text().render(content, style);
    if (!texture) {
        lastSize = {};
        return;
    }
    const float w = static_cast<float>(texture->width()) / scale;
    const float h = static_cast<float>(texture->height()) / scale;
    lastSize = {w, h};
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
    // Whole pixels on an unrotated canvas keep glyphs crisp.
    Vec2 corners[4] = {m.apply({x, y}), m.apply({x + w, y}), m.apply({x + w, y + h}), m.apply({x, y + h})};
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

} // namespace tt::platform
