#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/UiDrawable.h"
#include "platform/engine/text/TextRenderer.h"
#include "platform/engine/ui/Graphic.h"

namespace tt::platform {

// One letter of a Text as drawn: its quad in the node's local layout units (bottom-left,
// bottom-right, top-right, top-left) and the part of the text texture it shows.
struct TextLetter {
    Vec2 corners[4];
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    Colour colour = Colour::white();  // multiplies the text's colour
    std::size_t byteOffset = 0;       // where the letter starts in text()
};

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
    // Draws smaller (down to 40 % of fontSize) while the text would not fit its rect: long
    // translations stay inside their bar.
    bool shrinkToFit = false;

    // When set, the text is drawn letter by letter: every draw lays the letters out afresh and
    // hands them to this function, which may move, scale, bend or tint them (title animations,
    // text on a circle). Wrapped text has no letters and is drawn whole.
    std::function<void(std::vector<TextLetter>&)> letterModifier;
    // The letters as laid out by the last draw, before the modifier.
    const std::vector<TextLetter>& letters() const { return laidOut; }

    void drawUi(DrawContext& context) override;
    void remapReferences(const CloneMap& map) override { map.remap(mask); }
    // Size in canvas units of the last drawn text (zero before the first draw).
    Vec2 renderedSize() const { return lastSize; }
    // The font size of the last draw in canvas units (below fontSize when it was shrunk).
    float renderedFontSize() const { return lastFontSize; }

private:
    std::string content;
    Vec2 lastSize{};
    float lastFontSize = 0.0f;
    std::vector<TextLetter> laidOut;
};

}  // namespace tt::platform
