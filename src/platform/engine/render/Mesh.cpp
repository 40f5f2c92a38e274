/*
 * Collects coloured triangles in node space and turns them into a screen-space batch at draw time.
 * The stored vertices stay untouched by drawing, so the node can move or change tint without a
 * rebuild.
 */
#include "platform/engine/render/Mesh.h"

#include "platform/engine/scene/Node.h"

namespace tt::platform {

void Mesh::addPolygon(const std::vector<Vec2>& polygon, const Colour& colour) {
    if (polygon.size() < 3) {
        return;
    }
    const int base = static_cast<int>(vertices.size());
    for (Vec2 p : polygon) {
        vertices.push_back({p, colour, {}});
    }
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
        indices.insert(indices.end(), {base, base + i, base + i + 1});
    }
}

void Mesh::addQuad(const Vec2 corners[4], const Colour colours[4]) {
    // Taken before the push, so the indices point at this quad's own vertices.
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i) {
        vertices.push_back({corners[i], colours[i], {}});
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2, along which only those two
    // corners' colours blend.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Mesh::draw(DrawContext& context) {
    if (!visible || indices.empty() || tint.a <= 0.0f) {
        return;
    }
    const Affine2 m = context.toScreen() * node().worldMatrix();
    TriangleBatch batch;
    batch.vertices.reserve(vertices.size());
    for (const MeshVertex& v : vertices) {
        const Vec2 p = m.apply(v.position);
        batch.vertices.push_back({{p.x, p.y}, toSdl(v.colour * tint), {v.uv.x, v.uv.y}});
    }
    const int count = static_cast<int>(vertices.size());
    // The lists are public and can be filled by hand, so each index is checked before SDL gets it.
    for (int i : indices) {
        if (i < 0 || i >= count) {
            return;  // a broken index list draws nothing rather than reading past the end
        }
    }
    batch.indices = indices;
    context.submit(texture.get(), batch);
}

}  // namespace tt::platform
