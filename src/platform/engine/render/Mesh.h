#pragma once

#include <vector>

#include "platform/engine/render/Drawable.h"
#include "platform/engine/scene/Tintable.h"

namespace tt::platform {

struct MeshVertex {
    Vec2 position;  // node-local, world units
    Colour colour = Colour::white();
    Vec2 uv{};  // 0..1 of the texture, v down
};

// Triangles in the node's space, with per-vertex colours and an optional texture; the tint
// multiplies every vertex. Liquid shapes are rebuilt into it every frame they move.
class Mesh : public ClonableComponent<Mesh, Drawable>, public Tintable {
public:
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    TexturePtr texture;
    bool visible = true;

    void clear() {
        vertices.clear();
        indices.clear();
    }
    // Appends a convex polygon as a fan, one colour.
    void addPolygon(const std::vector<Vec2>& polygon, const Colour& colour);
    // Appends a quad with a colour per corner (bottom-left, bottom-right, top-right, top-left).
    void addQuad(const Vec2 corners[4], const Colour colours[4]);

    Colour colour() const override { return tint; }
    void setColour(const Colour& c) override { tint = c; }

    void draw(DrawContext& context) override;
    void remapReferences(const CloneMap& map) override { remapMask(map); }

private:
    Colour tint = Colour::white();
};

}  // namespace tt::platform
