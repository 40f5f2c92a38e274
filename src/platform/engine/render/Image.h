#pragma once

#include "platform/engine/render/UiDrawable.h"
#include "platform/engine/ui/Graphic.h"

namespace tt::platform {

// A UI picture filling its RectTransform, tinted by its colour and the group alpha above.
// Without a texture it draws a flat rectangle. fillAmount (0..1) draws part of it:
// horizontally from the left (or right), vertically from the bottom (or top), or radially,
// clockwise from the top, like a cooldown dial.
class Image : public ClonableComponent<Image, Graphic>, public UiDrawable {
public:
    enum class Fill { Simple, Horizontal, Vertical, Radial };

    Image() = default;
    Image(const Image&) = default;

    TexturePtr texture;
    Fill fill = Fill::Simple;
    bool fillFromEnd = false;  // right / top / counter-clockwise
    bool preserveAspect = false;

    float fillAmount() const { return amount; }
    void setFillAmount(float value);

    void drawUi(DrawContext& context) override;
    void remapReferences(const CloneMap& map) override { map.remap(mask); }

private:
    float amount = 1.0f;
};

}  // namespace tt::platform
