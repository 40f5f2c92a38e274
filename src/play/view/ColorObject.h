#pragma once

// One drawn unit of liquid. Its body is a band whose top edge is the unit's surface and which
// reaches down through the glass; lower units are drawn in front, so each band shows only
// between its own surface and the one below. The glass's mask trims every band to the inside.
// At rest the body sits at local zero; empty, 100 units below (it rises in while receiving).

#include <array>

#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Component.h"
#include "play/view/ColorConfig.h"

namespace tt::play {

class ColorObject : public platform::Component {
public:
    static constexpr float kEmptyBodyY = -100.0f;
    static constexpr float kFadeSeconds = 0.5f;

    // Builds the body and question-mark sprites under this node (done once per pooled unit).
    void Build(platform::TexturePtr liquid, platform::TexturePtr question, platform::Mask2D* mask);

    // The colour-blind symbols: one texture per colour code, drawn on the unit while *enabled
    // (both borrowed, outliving the unit). Hidden units show none.
    using SymbolTextures = std::array<platform::TexturePtr, 15>;
    void SetSymbols(const SymbolTextures* textures, const bool* enabled);
    bool symbolShown() const { return symbol && symbol->visible; }
    platform::Colour symbolColour() const { return symbol ? symbol->colour() : platform::Colour{}; }

    void SetEntry(const ColorEntry* entry);
    const ColorEntry* entry() const { return colourEntry; }
    // Liquid colour, fading from grey when the unit was hidden, else at once.
    void Show();
    // Hidden grey at once, question mark shown.
    void Hide();
    bool hidden() const { return isHidden; }
    void SetOrder(int order);
    int order() const { return drawOrder; }
    void SetFilled();
    void SetEmptyBody();
    // y in the units parent's space: below the unit's own surface the body stops there.
    void ClipBody(float y);
    float bodyTop() const;  // in the units parent's space
    void SetScale(float x, float y);
    void FadeQuestion(bool visible, bool animate);
    void SetMask(platform::Mask2D* mask);
    // Where the question mark sits, below the unit's surface.
    void SetUnitHeight(float height);
    // Stops any fade at its end value (pooling, resets).
    void StopFades();

    platform::Colour bodyColour() const { return band ? band->colour() : platform::Colour{}; }
    float questionAlpha() const { return mark ? mark->colour().a : 0.0f; }

protected:
    void update() override;

private:
    platform::Colour target() const;

    const ColorEntry* colourEntry = nullptr;
    bool isHidden = false;
    int drawOrder = 0;
    platform::Node* body = nullptr;
    platform::Node* markParent = nullptr;
    platform::Sprite* band = nullptr;
    platform::Sprite* mark = nullptr;
    platform::Sprite* symbol = nullptr;
    const SymbolTextures* symbolTextures = nullptr;
    const bool* symbolsOn = nullptr;
    platform::Colour symbolInk;
    bool hasSymbol = false;
    float symbolSide = 0.4f;
    void refreshSymbol();
    // Fades run here, on the scene clock, so stopping them is a plain reset.
    float colourFade = -1.0f;  // seconds done, -1 when none
    platform::Colour colourFrom;
    float markFade = -1.0f;
    float markFrom = 0.0f, markTo = 0.0f;
};

}  // namespace tt::play
