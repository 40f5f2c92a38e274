/*
 * Checks the geometry behind a liquid level in a tilted vessel: polygon area, the level that holds
 * a given area, clipping below that level, clipping triangles to a convex shape, and the convexity
 * test. The level tests close a loop, turning an area into a level, clipping the polygon at it and
 * measuring the area again. Most of them work on kSquare, two units wide and centred on the
 * origin, so expected values can be worked out by hand. Nothing is drawn.
 */
#include "platform/engine/render/LiquidFill.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/render/Geometry.h"
#include "support/CaseName.h"

namespace tt::platform {
namespace {

// Turns the polygon about the origin with no offset and unit scale, so its area stays the same.
// The polygon is taken by value, which leaves the caller's untouched.
std::vector<Vec2> rotated(std::vector<Vec2> polygon, float degrees) {
    const Affine2 r = Affine2::trs({}, degrees, {1, 1});
    for (Vec2& p : polygon) p = r.apply(p);
    return polygon;
}

const std::vector<Vec2> kSquare{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};  // area 4

TEST(LiquidFill, AreaOfPolygons) {
    EXPECT_FLOAT_EQ(4.0f, polygonArea(kSquare));
    EXPECT_FLOAT_EQ(4.0f, polygonArea(std::vector<Vec2>(kSquare.rbegin(), kSquare.rend())))
        << "either winding";
    EXPECT_NEAR(4.0f, polygonArea(rotated(kSquare, 33.0f)), 1e-4f);
}

struct LevelCase {
    float tilt;
    float area;
    float expectedLevel;
};

class LevelForArea : public ::testing::TestWithParam<LevelCase> {};

// The level is a y value after the tilt, not a height along the vessel's own side.
TEST_P(LevelForArea, HoldsTheAreaUnderALevelSurface) {
    const LevelCase& c = GetParam();
    const std::vector<Vec2> glass = rotated(kSquare, c.tilt);
    const float level = levelForArea(glass, c.area);
    EXPECT_NEAR(c.expectedLevel, level, 1e-3f);
    // The area is capped at the square's 4 units: asking for 9 gives the top level, 1, and
    // clipping there keeps the whole square.
    EXPECT_NEAR(std::min(c.area, 4.0f), polygonArea(clipBelow(glass, level)), 1e-3f);
}

// At 45 degrees the lowest corner is at y = -sqrt(2). The liquid in it is a right-angled triangle
// of height h and base 2h, so its area is h * h; area 1 gives h = 1 and a level of 1 - sqrt(2).
// Upright, area 1 across a width of 2 is 0.5 deep, from -1 to -0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelForArea,
    ::testing::Values(LevelCase{0, 2, 0},                         // half full, upright
                      LevelCase{0, 1, -0.5f},                     // a quarter
                      LevelCase{45, 2, 0},                        // half full stays at the centre
                      LevelCase{45, 1, -std::sqrt(2.0f) + 1.0f},  // the bottom corner triangle
                      LevelCase{0, 0, -1},                        // empty: the lowest point
                      LevelCase{0, 9, 1}),                        // more than fits: the top
    [](const auto& info) {
        return "tilt" + tt::test::caseName(info.param.tilt) + "_area" +
               tt::test::caseName(info.param.area);
    });

TEST(LiquidFill, ClipBelowKeepsOnlyTheLowerPart) {
    EXPECT_TRUE(clipBelow(kSquare, -2.0f).empty());
    EXPECT_FLOAT_EQ(4.0f, polygonArea(clipBelow(kSquare, 5.0f)));
    // From y = -1 up to 0.5 is 1.5 high, times the width of 2.
    EXPECT_FLOAT_EQ(3.0f, polygonArea(clipBelow(kSquare, 0.5f)));
}

TEST(ClipToConvex, KeepsTheOverlapWithColoursAndCoordinatesInterpolated) {
    TriangleBatch in;
    const Vec2 quad[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    in.addQuad(quad, {255, 0, 0, 255}, 0.0f, 0.0f, 1.0f, 1.0f);
    // The clip shape covers the quad from x = 5 rightwards and reaches past it on the other sides,
    // leaving a piece 5 by 10 with an area of 50.
    const std::vector<Vec2> clip{{5, -5}, {20, -5}, {20, 20}, {5, 20}};
    TriangleBatch out;
    clipToConvex(in, clip, out);
    ASSERT_FALSE(out.empty());
    float area = 0.0f;
    // The triangles are summed from the indices, since the clipped piece may be split in more than
    // one way; the absolute value makes their winding irrelevant.
    for (std::size_t i = 0; i + 2 < out.indices.size(); i += 3) {
        const auto& a = out.vertices[static_cast<std::size_t>(out.indices[i])];
        const auto& b = out.vertices[static_cast<std::size_t>(out.indices[i + 1])];
        const auto& c = out.vertices[static_cast<std::size_t>(out.indices[i + 2])];
        area += std::fabs(Vec2::cross({b.position.x - a.position.x, b.position.y - a.position.y},
                                      {c.position.x - a.position.x, c.position.y - a.position.y})) *
                0.5f;
    }
    EXPECT_NEAR(50.0f, area, 1e-3f);
    for (const SDL_Vertex& v : out.vertices) {
        EXPECT_GE(v.position.x, 5.0f - 1e-4f);
        EXPECT_NEAR(v.position.x / 10.0f, v.tex_coord.x, 1e-4f) << "u follows x across the cut";
    }
}

TEST(ClipToConvex, DisjointShapesGiveNothing) {
    TriangleBatch in;
    const Vec2 quad[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    in.addQuad(quad, {255, 255, 255, 255}, 0, 0, 1, 1);
    TriangleBatch out;
    clipToConvex(in, std::vector<Vec2>{{5, 5}, {6, 5}, {6, 6}}, out);
    EXPECT_TRUE(out.empty());
}

TEST(Geometry, ConvexityTest) {
    EXPECT_TRUE(isConvex(kSquare));
    EXPECT_TRUE(isConvex(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}, {1, 1}}))
        << "collinear points allowed";
    // The point (1, 0.2) dents the bottom edge inwards. The next case has two points, too few to
    // enclose anything.
    EXPECT_FALSE(isConvex(std::vector<Vec2>{{0, 0}, {2, 0}, {1, 0.2f}, {2, 2}, {0, 2}}));
    EXPECT_FALSE(isConvex(std::vector<Vec2>{{0, 0}, {1, 1}}));
}

}  // namespace
}  // namespace tt::platform
