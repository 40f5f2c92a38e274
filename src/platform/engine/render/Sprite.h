#pragma once

#include "platform/engine/render/Drawable.h"
#include "platform/engine/scene/Tintable.h"

namespace tt::platform {

// A textured quad in world space. Its size is the texture's pixel size divided by
// pixelsPerUnit unless set explicitly; the pivot (0..1 of the size, 0.5 = centre) sits on
// the node's origin. A sprite without a texture draws its tint as a flat quad.
class Sprite : public ClonableComponent<Sprite, Drawable>, public Tintable {
public:
    Sprite() = default;
    explicit Sprite(TexturePtr texture, float pixelsPerUnit = 100.0f) {
        setTexture(std::move(texture), pixelsPerUnit);
    }

    void setTexture(TexturePtr texture, float pixelsPerUnit = 100.0f);
    const TexturePtr& texture() const { return picture; }
    // World units; overrides the size from the texture.
    void setSize(Vec2 size) {
        explicitSize = size;
        hasExplicitSize = true;
    }
    Vec2 size() const;

    Vec2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool flipY = false;
    // Draws nothing while false (a hidden renderer that keeps its settings).
    bool visible = true;

    Colour colour() const override { return tint; }
    void setColour(const Colour& c) override { tint = c; }

    // The four corners in world space, counter-clockwise from bottom-left.
    void worldCorners(Vec2 out[4]) const;
    void draw(DrawContext& context) override;
    void remapReferences(const CloneMap& map) override { remapMask(map); }

private:
    TexturePtr picture;
    float unitsPerPixel = 0.01f;
    Vec2 explicitSize{1.0f, 1.0f};
    bool hasExplicitSize = false;
    Colour tint = Colour::white();
};

}  // namespace tt::platform
