#pragma once

#include "platform/engine/render/UiDrawable.h"
#include "platform/engine/text/TextRenderer.h"
#include "platform/engine/ui/Graphic.h"

#include <string>
#include <string_view>

namespace tt::platform {

// UI text inside its RectTransform: a size in canvas units, a colour (with group alpha),
// horizontal and vertical alignment, optional wrapping at the rect's width, and the font face
// of its language (SDL_ttf has no fallback, so a Japanese string needs the Japanese face).
// It is rasterised at the pixel size it shows at, so it stays sharp at any canvas scale.
class Text : public ClonableComponent<Text, Graphic>, public UiDrawable {
public:
    enum class VerticalAlign { Top, Middle, Bottom };

    Text() = default;
    Text(const Text&) = default;
    explicit Text(std::string value) : content(std::move(value)) {}

    const std::string& text() const { return content; }
    void setText(std::string value) { content = std::move(value); }
    // Picks the face for a language code ("en", "ja", "zh-Hant", ...).
    void setLanguage(std::string_view code) { face = fontFaceForLanguage(code); }

    FontFace face = FontFace::Latin;
    float fontSize = 36.0f;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    bool bold = false;

    void drawUi(DrawContext& context) override;
    void remapReferences(const CloneMap& map) override { map.remap(mask); }
    // Size in canvas units of the last drawn text (zero before the first draw).
    Vec2 renderedSize() const { return lastSize; }

private:
    std::string content;
    Vec2 lastSize{};
};

} // namespace tt::platform
