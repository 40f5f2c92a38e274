#pragma once

#include <span>
#include <vector>

#include <SDL.h>

#include "platform/engine/scene/Colour.h"
#include "platform/engine/scene/Math.h"

namespace tt::platform {

// Triangles ready for SDL_RenderGeometry, in screen pixels.
struct TriangleBatch {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    void clear() {
        vertices.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }
    // Appends a convex polygon as a triangle fan.
    void addFan(std::span<const SDL_Vertex> polygon);
    // Appends a quad (4 corners in order) with texture coordinates (u0, v0)-(u1, v1).
    void addQuad(const Vec2 corners[4], SDL_Color colour, float u0, float v0, float u1, float v1);
};

SDL_Color toSdl(const Colour& colour);

// Clips every triangle of `in` to a convex polygon (screen pixels, either winding) and
// appends the pieces to `out`, interpolating colours and texture coordinates. This is how
// masks work: it needs no render targets or custom blend modes, which the software renderer
// lacks, and edges stay exact.
void clipToConvex(const TriangleBatch& in, std::span<const Vec2> clip, TriangleBatch& out);

// The overlap of two convex polygons (empty when they do not overlap).
std::vector<Vec2> intersectConvex(std::span<const Vec2> subject, std::span<const Vec2> clip);

// True when the polygon is convex (collinear points allowed) and has at least 3 points.
bool isConvex(std::span<const Vec2> polygon);

}  // namespace tt::platform
