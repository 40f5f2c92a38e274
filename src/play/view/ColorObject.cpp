/*
 * Draws one liquid unit from a long band, a question mark and an optional symbol, and runs its
 * fades. Build creates the parts and has to come before SetSymbols, which hangs the symbol under a
 * node made there. SetEntry picks the colour and symbol and reveals the unit, so a unit meant to
 * be hidden needs Hide afterwards. The two fades have separate timers that update advances, with a
 * negative value meaning idle.
 */
#include "play/view/ColorObject.h"

#include <algorithm>

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "core/ColourCodes.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/render/ColourSymbols.h"

namespace tt::play {

using platform::Colour;
using platform::Vec3;

namespace {
constexpr float kBandLength = 5.0f;  // longer than any glass, so a band reaches the bottom
constexpr float kMarkSize = 0.56f;
}  // namespace

void ColorObject::Build(platform::TexturePtr liquid, platform::TexturePtr question,
                        platform::Mask2D* mask) {
    body = &node().scene()->createNode("Body", &node());
    band = &body->addComponent<platform::Sprite>(std::move(liquid));
    band->pivot = {0.5f, 1.0f};
    band->setSize({1.0f, kBandLength});
    markParent = &node().scene()->createNode("MarkParent", &node());
    platform::Node& markNode = node().scene()->createNode("Question", markParent);
    mark = &markNode.addComponent<platform::Sprite>(std::move(question));
    mark->setSize({kMarkSize, kMarkSize});
    // Visibility and alpha are separate: Hide makes the mark visible, but it stays transparent
    // until FadeQuestion raises its alpha.
    mark->setColour(Colour::white().withAlpha(0.0f));
    SetMask(mask);
}

void ColorObject::SetSymbols(const SymbolTextures* textures, const bool* enabled) {
    symbolTextures = textures;
    symbolsOn = enabled;
    // The symbol node is made once; later calls only replace the borrowed pointers.
    if (!symbol && markParent) {
        platform::Node& n = node().scene()->createNode("Symbol", markParent);
        symbol = &n.addComponent<platform::Sprite>(nullptr);
        symbol->setSize({symbolSide, symbolSide});
        symbol->visible = false;
        symbol->sortingOrder = drawOrder + 1;
    }
    refreshSymbol();
}

// On every unit that shows its colour, moving with it (its parent keeps the shape).
void ColorObject::refreshSymbol() {
    if (!symbol) return;
    // The flag is read through its pointer on every update, so switching symbols on or off needs
    // no call to each unit.
    const bool on = symbolsOn && *symbolsOn && hasSymbol && colourEntry && !isHidden;
    symbol->visible = on;
    if (on) symbol->setColour(symbolInk);
}

void ColorObject::SetMask(platform::Mask2D* mask) {
    if (band) band->setMask(mask);
}

void ColorObject::SetUnitHeight(float height) {
    if (markParent) markParent->setLocalPosition({0.0f, -height * 0.5f, 0.0f});
    // The symbol stays inside its unit, with a margin, on every capacity.
    symbolSide = std::min(kMarkSize * 0.8f, height * 0.7f);
    if (symbol) symbol->setSize({symbolSide, symbolSide});
}

Colour ColorObject::target() const {
    if (isHidden || colourEntry == nullptr) return ColorConfig::kHiddenColor;
    return colourEntry->liquidColor;
}

// A null entry is allowed: target() then gives the hidden grey and refreshSymbol shows no symbol.
void ColorObject::SetEntry(const ColorEntry* entry) {
    colourEntry = entry;
    if (symbol && symbolTextures && entry) {
        const int index = core::colourIndex(static_cast<char>(entry->code));
        hasSymbol = index >= 0 && (*symbolTextures)[static_cast<std::size_t>(index)];
        if (hasSymbol) {
            symbol->setTexture((*symbolTextures)[static_cast<std::size_t>(index)]);
            symbol->setSize({symbolSide, symbolSide});
        }
        symbolInk = platform::SymbolInk(entry->liquidColor);
    }
    Show();
}

void ColorObject::Show() {
    // The old state is read before it is cleared, since only a hidden unit fades. A second Show
    // during that fade finds the unit already revealed and jumps to the final colour.
    bool wasHidden = isHidden;
    isHidden = false;
    if (wasHidden && band) {
        colourFrom = band->colour();
        colourFade = 0.0f;
    } else {
        colourFade = -1.0f;
        if (band) band->setColour(target());
    }
    if (mark) {
        markFade = -1.0f;
        mark->visible = false;
    }
    refreshSymbol();
}

void ColorObject::Hide() {
    isHidden = true;
    // Ends a reveal in progress, or update would keep blending over the grey set here.
    colourFade = -1.0f;
    if (band) band->setColour(ColorConfig::kHiddenColor);
    if (mark) mark->visible = true;
    refreshSymbol();
}

void ColorObject::SetOrder(int order) {
    drawOrder = order;
    if (band) band->sortingOrder = order;
    if (mark) mark->sortingOrder = order + 1;
    if (symbol) symbol->sortingOrder = order + 1;
}

void ColorObject::SetFilled() {
    if (body) body->setLocalPosition({0.0f, 0.0f, 0.0f});
}

void ColorObject::SetEmptyBody() {
    if (body) body->setLocalPosition({0.0f, kEmptyBodyY, 0.0f});
}

// Dividing by the unit's scale turns a distance in the parent's space into a local one. With the
// unit at 2, scale 0.5 and y = 1, the body goes to local -2, which is 1 below the surface in the
// parent's space. bodyTop does the reverse sum.
void ColorObject::ClipBody(float y) {
    if (!body) return;
    float own = node().localPosition().y;
    float scaleY = node().localScale().y;
    if (y < own) {
        body->setLocalPosition({0.0f, (y - own) / (scaleY != 0.0f ? scaleY : 1.0f), 0.0f});
    } else {
        body->setLocalPosition({0.0f, 0.0f, 0.0f});
    }
}

float ColorObject::bodyTop() const {
    float own = node().localPosition().y;
    return body ? own + body->localPosition().y * node().localScale().y : own;
}

void ColorObject::SetScale(float x, float y) {
    node().setLocalScale(Vec3{x, y, 1.0f});
    // The question mark keeps its shape: its parent undoes the unit's scale.
    if (markParent)
        markParent->setLocalScale(
            Vec3{x != 0.0f ? 1.0f / x : 0.0f, y != 0.0f ? 1.0f / y : 0.0f, 1.0f});
}

// Changes alpha only; an animated fade starts from the current alpha, so reversing one midway does
// not jump.
void ColorObject::FadeQuestion(bool visible, bool animate) {
    if (!mark) return;
    float to = visible ? 1.0f : 0.0f;
    if (animate) {
        markFrom = mark->colour().a;
        markTo = to;
        markFade = 0.0f;
    } else {
        markFade = -1.0f;
        mark->setColour(Colour::white().withAlpha(to));
    }
    refreshSymbol();
}

void ColorObject::StopFades() {
    // End values are applied before the timers are reset, because the timers tell which fades were
    // running.
    if (colourFade >= 0.0f && band) band->setColour(target());
    if (markFade >= 0.0f && mark) mark->setColour(Colour::white().withAlpha(markTo));
    colourFade = markFade = -1.0f;
    refreshSymbol();
}

void ColorObject::update() {
    float dt = time().deltaTime();
    if (colourFade >= 0.0f && band) {
        colourFade += dt;
        // Clamping makes the last step land exactly on the end colour, even after a long frame.
        // After 0.25 of the 0.5 seconds t is 0.5.
        float t = std::min(colourFade / kFadeSeconds, 1.0f);
        band->setColour(Colour::lerp(colourFrom, target(), t));
        if (t >= 1.0f) colourFade = -1.0f;
    }
    if (markFade >= 0.0f && mark) {
        markFade += dt;
        float t = std::min(markFade / kFadeSeconds, 1.0f);
        mark->setColour(Colour::white().withAlpha(markFrom + (markTo - markFrom) * t));
        if (t >= 1.0f) markFade = -1.0f;
    }
    refreshSymbol();
}

}  // namespace tt::play
