/*
 * Checks that replaying a FrameRecord gives byte for byte the picture that drawTriangles gives on
 * a second target. For each case two headless targets of equal size get the same clear colour, the
 * same shaded ground and the same batch, one through record and replay, the other directly. The
 * cases vary alpha, position, diagonal and texture, since those are what can send a quad down a
 * different drawing path. The comparison has no tolerance, so a rounding difference of one in a
 * single channel fails the test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/render/FrameRecord.h"
#include "platform/engine/render/RenderTarget.h"
#include "platform/engine/render/RenderTestScene.h"

namespace tt::platform {
namespace {

constexpr int kW = 48;
constexpr int kH = 40;
constexpr SDL_Color kClear{40, 60, 80, 255};

// A shaded quad under everything, so what blends over it meets a different pixel everywhere.
TriangleBatch shadedGround() {
    TriangleBatch b;
    b.vertices = {{{0, 0}, {250, 10, 10, 255}, {0, 0}},
                  {{kW, 0}, {10, 250, 10, 255}, {0, 0}},
                  {{kW, kH}, {10, 10, 250, 255}, {0, 0}},
                  {{0, kH}, {240, 240, 240, 255}, {0, 0}}};
    // The quad is split along the diagonal from corner 0 to corner 2, and colours are interpolated
    // within each triangle.
    b.indices = {0, 1, 2, 0, 2, 3};
    return b;
}

TriangleBatch quad(float x0, float y0, float x1, float y1, SDL_Color c, bool otherDiagonal) {
    TriangleBatch b;
    b.vertices = {{{x0, y0}, c, {0, 0}}, {{x1, y0}, c, {1, 0}}, {{x1, y1}, c, {1, 1}},
                  {{x0, y1}, c, {0, 1}}};
    // The same four corners can be cut from 1 to 3 or from 0 to 2. The covered area is the same,
    // but the shared edge runs the other way, so both splits are tried.
    b.indices = otherDiagonal ? std::vector<int>{0, 1, 3, 1, 2, 3}
                              : std::vector<int>{0, 1, 2, 0, 2, 3};
    return b;
}

// A small opaque shading strip, every texel different.
SurfacePtr strip() {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 16, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, which counts bytes and may be larger than 16 texels of 4
        // bytes.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            row[x] = 0xFF000000u | (static_cast<Uint32>(255 - 9 * x) << 16) |
                     (static_cast<Uint32>(128 + 7 * x - 20 * y) << 8) |
                     static_cast<Uint32>(60 + 13 * x + 30 * y);
    }
    return s;
}

// The renderer hands a recorded frame's triangles to the software renderer in ways of its
// own (opaque ones written, tinted strips tinted once); the picture must be the one SDL's own
// triangles give, call for call.
TEST(FrameReplay, DrawsWhatTheTrianglesDrawnDirectlyDraw) {
    // Quads carry texture coordinates in every case, but they matter only where textured is set;
    // it defaults to false, and the batch is then drawn with no texture.
    struct Case {
        std::string what;
        TriangleBatch batch;
        bool textured = false;
    };
    const SDL_Color dim{0, 0, 0, 166};
    const std::vector<Case> cases = {
        {"see-through over everything", quad(0, 0, kW, kH, dim, false)},
        {"see-through, the other diagonal", quad(0, 0, kW, kH, {200, 30, 90, 128}, true)},
        {"see-through inside, barely", quad(5, 7, 31, 29, {255, 255, 255, 1}, false)},
        {"see-through, nearly opaque", quad(5, 7, 31, 29, {20, 200, 120, 254}, true)},
        {"one pixel wide", quad(10, 3, 11, 30, {250, 250, 0, 100}, false)},
        {"half a pixel off", quad(4.5f, 6, 20, 18.5f, {250, 250, 0, 100}, false)},
        {"running off the edges", quad(-6, -4, kW + 3, 12, {90, 90, 250, 77}, false)},
        {"opaque", quad(3, 3, 40, 33, {70, 140, 210, 255}, false)},
        {"an opaque picture", quad(3.5f, 2, 44, 35.5f, {255, 255, 255, 255}, false), true},
        {"an opaque picture tinted", quad(2, 4, 41.5f, 37, {200, 90, 30, 255}, true), true},
        {"an opaque picture tinted over everything", quad(0, 0, kW, kH, {9, 250, 128, 255}, false), true},
        {"an opaque picture tinted see-through", quad(1, 1, 30, 30, {200, 90, 30, 140}, false),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh targets for each case keep one case's pixels out of the next.
        auto recorded = RenderTarget::createHeadless(kW, kH);
        auto direct = RenderTarget::createHeadless(kW, kH);
        ASSERT_TRUE(recorded && direct);
        const SurfacePtr pixels = strip();
        // An SDL texture belongs to the renderer that made it, so the one strip is uploaded once
        // for each target. The check on opaque() below makes sure the textured cases really
        // exercise the path for opaque pictures.
        const TexturePtr recordedStrip = Texture::fromSurface(recorded->sdl(), pixels.get());
        const TexturePtr directStrip = Texture::fromSurface(direct->sdl(), pixels.get());
        ASSERT_TRUE(recordedStrip && directStrip && recordedStrip->opaque());

        FrameRecord record;
        record.begin(kClear, kW, kH);
        // The ground goes in first on both sides: a see-through batch blends with what is already
        // there, so the order of the two calls decides the result.
        record.triangles(nullptr, shadedGround());
        record.triangles(c.textured ? recordedStrip.get() : nullptr, c.batch);
        record.replay(*recorded);

        direct->beginArea(kClear);
        direct->drawTriangles(nullptr, shadedGround());
        direct->drawTriangles(c.textured ? directStrip.get() : nullptr, c.batch);

        const SurfacePtr a = recorded->readPixels();
        const SurfacePtr b = direct->readPixels();
        EXPECT_TRUE(test::samePixels(a.get(), b.get()));
    }
}

}  // namespace
}  // namespace tt::platform
