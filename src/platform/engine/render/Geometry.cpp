/*
 * Builds and clips the triangle lists that go to SDL_RenderGeometry. Shapes enter a TriangleBatch
 * as fans, and clipToConvex cuts a finished batch triangle by triangle, feeding the remains back
 * through addFan. Both clippers use the Sutherland-Hodgman scheme: each clip edge in turn trims
 * the polygon left by the previous one, with two vectors swapped between rounds. The winding of
 * the clip polygon is read from its signed area, so callers may list its points in either order.
 */
#include "platform/engine/render/Geometry.h"

namespace tt::platform {
namespace {

// Adding 0.5 before the cast rounds a channel to the nearest byte: from 10 to 20 at t = 0.25 gives
// 12.5 + 0.5, stored as 13. t must lie in 0..1, or the sum may not fit a Uint8.
SDL_Vertex lerpVertex(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix = [t](Uint8 x, Uint8 y) {
        return static_cast<Uint8>(static_cast<float>(x) +
                                  (static_cast<float>(y) - static_cast<float>(x)) * t + 0.5f);
    };
    SDL_Vertex v;
    v.position.x = a.position.x + (b.position.x - a.position.x) * t;
    v.position.y = a.position.y + (b.position.y - a.position.y) * t;
    v.color = {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
               mix(a.color.a, b.color.a)};
    v.tex_coord.x = a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t;
    v.tex_coord.y = a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t;
    return v;
}

// Shoelace sum over the closed outline. The clippers use only its sign, which flips when the
// points are listed the other way round.
float signedArea(std::span<const Vec2> p) {
    float area = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        area += Vec2::cross(p[i], p[(i + 1) % p.size()]);
    }
    return area * 0.5f;
}

}  // namespace

SDL_Color toSdl(const Colour& c) {
    return {Colour::toByte(c.r), Colour::toByte(c.g), Colour::toByte(c.b), Colour::toByte(c.a)};
}

void TriangleBatch::addFan(std::span<const SDL_Vertex> polygon) {
    if (polygon.size() < 3) {
        return;
    }
    // Indices are absolute within the batch, so the offset is taken before the insert. Four points
    // added to a batch of 8 vertices give 8, 9, 10 and 8, 10, 11.
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
    }
}

void TriangleBatch::addQuad(const Vec2 corners[4], SDL_Color colour, float u0, float v0, float u1,
                            float v1) {
    const SDL_Vertex quad[4] = {
        {{corners[0].x, corners[0].y}, colour, {u0, v0}},
        {{corners[1].x, corners[1].y}, colour, {u1, v0}},
        {{corners[2].x, corners[2].y}, colour, {u1, v1}},
        {{corners[3].x, corners[3].y}, colour, {u0, v1}},
    };
    addFan(quad);
}

std::vector<Vec2> intersectConvex(std::span<const Vec2> subject, std::span<const Vec2> clip) {
    std::vector<Vec2> polygon(subject.begin(), subject.end());
    if (clip.size() < 3) {
        return {};
    }
    // Multiplying the edge tests by this makes a value of zero or more mean inside for either
    // winding.
    const float orientation = signedArea(clip) >= 0.0f ? 1.0f : -1.0f;
    std::vector<Vec2> next;
    for (std::size_t e = 0; e < clip.size() && !polygon.empty(); ++e) {
        const Vec2 a = clip[e];
        const Vec2 b = clip[(e + 1) % clip.size()];
        next.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 p = polygon[i];
            const Vec2 q = polygon[(i + 1) % polygon.size()];
            const float sp = orientation * Vec2::cross(b - a, p - a);
            const float sq = orientation * Vec2::cross(b - a, q - a);
            // Points exactly on the edge count as inside, so shapes sharing an edge with the clip
            // polygon keep their corners.
            if (sp >= 0.0f) {
                next.push_back(p);
            }
            if ((sp >= 0.0f) != (sq >= 0.0f)) {
                // The two distances lie on different sides of the test, so the divisor can't be
                // zero. With sp = 3 and sq = -1 the crossing is at 3 / 4 of the way from p to q.
                next.push_back(Vec2::lerp(p, q, sp / (sp - sq)));
            }
        }
        polygon.swap(next);
    }
    return polygon.size() >= 3 ? polygon : std::vector<Vec2>{};
}

bool isConvex(std::span<const Vec2> p) {
    if (p.size() < 3) {
        return false;
    }
    int sign = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 e1 = p[(i + 1) % p.size()] - p[i];
        const Vec2 e2 = p[(i + 2) % p.size()] - p[(i + 1) % p.size()];
        const float z = Vec2::cross(e1, e2);
        // A zero cross product is a straight run or a repeated point; it has no turn direction and
        // must not disturb the sign found so far.
        if (z == 0.0f) {
            continue;
        }
        const int s = z > 0.0f ? 1 : -1;
        if (sign != 0 && s != sign) {
            return false;
        }
        sign = s;
    }
    // Still zero when no corner turned, so points all on one line are refused.
    return sign != 0;
}

void clipToConvex(const TriangleBatch& in, std::span<const Vec2> clip, TriangleBatch& out) {
    if (clip.size() < 3) {
        return;
    }
    // Inside is the left of each edge for a counter-clockwise polygon in y-down pixels flipped:
    // take the winding from the area so either order works.
    const float orientation = signedArea(clip) >= 0.0f ? 1.0f : -1.0f;
    std::vector<SDL_Vertex> polygon;
    std::vector<SDL_Vertex> next;
    // Written as t + 2 so that an empty list doesn't wrap the unsigned size, and one or two
    // leftover indices are ignored. `out` must be a different batch from `in`, because addFan
    // grows it inside this loop.
    for (std::size_t t = 0; t + 2 < in.indices.size(); t += 3) {
        polygon = {in.vertices[static_cast<std::size_t>(in.indices[t])],
                   in.vertices[static_cast<std::size_t>(in.indices[t + 1])],
                   in.vertices[static_cast<std::size_t>(in.indices[t + 2])]};
        for (std::size_t e = 0; e < clip.size() && !polygon.empty(); ++e) {
            const Vec2 a = clip[e];
            const Vec2 b = clip[(e + 1) % clip.size()];
            auto side = [&](const SDL_Vertex& v) {
                return orientation * Vec2::cross(b - a, Vec2{v.position.x, v.position.y} - a);
            };
            next.clear();
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                // References are fine here because new points go to `next`, leaving `polygon`
                // unmoved until the swap.
                const SDL_Vertex& p = polygon[i];
                const SDL_Vertex& q = polygon[(i + 1) % polygon.size()];
                const float sp = side(p);
                const float sq = side(q);
                if (sp >= 0.0f) {
                    next.push_back(p);
                }
                if ((sp >= 0.0f) != (sq >= 0.0f)) {
                    next.push_back(lerpVertex(p, q, sp / (sp - sq)));
                }
            }
            polygon.swap(next);
        }
        // A triangle clipped away entirely leaves fewer than 3 points, which addFan drops.
        out.addFan(polygon);
    }
}

}  // namespace tt::platform
