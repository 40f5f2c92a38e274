/*
 * Takes pictures from SVG text or files to surfaces and on to cached textures, checking sizes,
 * pixel values and what happens when a file is absent or damaged. Loading a surface gives nothing
 * on either failure, but the texture cache tells them apart: a missing file gives no texture, a
 * damaged one gives a placeholder. The cache tests need a render target first, because the cache
 * is reached through it.
 */
#include "platform/engine/assets/Picture.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine/assets/TextureCache.h"
#include "platform/engine/render/RenderTarget.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace tt::platform {
namespace {

// Rows are stepped in bytes, because pitch is a byte count and may include padding after the last
// pixel. The cast then assumes four bytes per pixel, and x and y must lie inside the surface. The
// callers read alpha from the top eight bits, then red, green and blue.
Uint32 pixel(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

TEST(Picture, MissingOrBrokenFilesGiveNothing) {
    test::TempDir dir;
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before anything tries to load it.
    std::ofstream(dir / "broken.png") << "not a png";
    std::ofstream(dir / "broken.svg") << "<svg";
    EXPECT_FALSE(loadPicture(dir / "missing.png"));
    EXPECT_FALSE(loadPicture(dir / "missing.svg"));
    EXPECT_FALSE(loadPicture(dir / "broken.png"));
    EXPECT_FALSE(loadPicture(dir / "broken.svg"));
    EXPECT_FALSE(loadPicture(dir.path())) << "a folder is not a picture";
    // This SVG is well formed, so it is the width of 100000 that gets it refused.
    EXPECT_FALSE(rasteriseSvg("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>",
                              100000, 10))
        << "absurd sizes are refused";
}

TEST(Picture, SvgIsRasterisedAtTheAskedSizeWithStraightAlpha) {
    const char* svg = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='20'>"
                      "<rect width='10' height='20' fill='#ff8000' fill-opacity='0.5'/></svg>";
    SurfacePtr natural = rasteriseSvg(svg);
    ASSERT_TRUE(natural);
    EXPECT_EQ(10, natural->w);
    EXPECT_EQ(20, natural->h);
    // Only the width is given: 40 is 4 times the natural 10, so the height becomes 4 times 20,
    // which is 80.
    SurfacePtr wide = rasteriseSvg(svg, 40);
    ASSERT_TRUE(wide);
    EXPECT_EQ(40, wide->w);
    EXPECT_EQ(80, wide->h) << "one side given keeps the aspect";
    // Samples the middle of the 40 x 80 picture. Half opacity gives alpha 127.5, hence 128 with a
    // tolerance of 1. Premultiplied pixels would show red near 128 and green near 64 instead of
    // 255 and 128.
    const Uint32 p = pixel(wide.get(), 20, 40);
    EXPECT_NEAR(128, static_cast<int>(p >> 24), 1);
    EXPECT_NEAR(255, static_cast<int>((p >> 16) & 0xff), 2)
        << "colour not darkened by premultiplied alpha";
    EXPECT_NEAR(128, static_cast<int>((p >> 8) & 0xff), 2);
    EXPECT_EQ(0u, p & 0xff);
}

TEST(Picture, PngRoundTripsThroughSaveAndLoad) {
    test::TempDir dir;
    SurfacePtr s = rasteriseSvg("<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
                                "<rect width='8' height='8' fill='#204060'/></svg>");
    ASSERT_TRUE(s);
    // Nothing here creates the sub folder, so the save has to do it.
    ASSERT_TRUE(savePng(s.get(), dir / "sub" / "p.png"));
    SurfacePtr back = loadPicture(dir / "sub" / "p.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(pixel(s.get(), 3, 3), pixel(back.get(), 3, 3));
    EXPECT_FALSE(savePng(nullptr, dir / "x.png"));
}

TEST(TextureCache, SharesTexturesAndRemembersMissingFiles) {
    test::TempDir dir;
    {
        std::ofstream(dir / "a.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>"
               "<rect width='4' height='4' fill='red'/></svg>";
    }
    auto target = RenderTarget::createHeadless(16, 16);
    ASSERT_TRUE(target);
    TextureCache& cache = target->textures();
    TexturePtr a = cache.get(dir / "a.svg");
    ASSERT_TRUE(a);
    EXPECT_EQ(a.get(), cache.get(dir / "a.svg").get());
    // The same file at another size is a separate entry, so the small texture is not stretched to
    // serve the larger request.
    TexturePtr big = cache.getSvg(dir / "a.svg", 32, 32);
    ASSERT_TRUE(big);
    EXPECT_EQ(32, big->width());
    EXPECT_NE(a.get(), big.get());
    EXPECT_FALSE(cache.get(dir / "nope.png"));
    EXPECT_FALSE(cache.get(dir / "nope.png"));
    // The three entries are a.svg at its natural size, a.svg at 32 x 32, and the miss for
    // nope.png, which was asked for twice but is held once.
    EXPECT_EQ(3u, cache.size());
    EXPECT_FALSE(cache.get(Resources{}, ResourcePath("Theme/bg")))
        << "no resources folder, no picture";
}

// A shipped picture that is damaged shows the placeholder at the size asked for, and the log
// names it once however often it is drawn.
TEST(TextureCache, UnreadablePicturesShowThePlaceholderAndAreLoggedOnce) {
    test::TempDir dir;
    std::ofstream(dir / "broken.png") << "not a png";
    std::ofstream(dir / "broken.svg") << "<svg";
    // The capture has to exist before the cache first reads the broken files, or their single log
    // line would be lost.
    test::LogCapture log;
    ASSERT_TRUE(log.ok());
    auto target = RenderTarget::createHeadless(16, 16);
    ASSERT_TRUE(target);
    TextureCache& cache = target->textures();
    TexturePtr png = cache.get(dir / "broken.png");
    ASSERT_TRUE(png);
    // A damaged PNG has no size to go by and get is given none, so the placeholder comes out at
    // its default width of 64.
    EXPECT_EQ(64, png->width());
    TexturePtr svg = cache.getSvg(dir / "broken.svg", 40, 20);
    ASSERT_TRUE(svg);
    EXPECT_EQ(40, svg->width());
    EXPECT_EQ(20, svg->height());
    // A second size of the same broken SVG is a new request, yet the count below stays at one: the
    // log is kept to once per file, not once per size.
    EXPECT_TRUE(cache.getSvg(dir / "broken.svg", 80, 40));
    EXPECT_TRUE(cache.get(dir / "broken.png"));
    for (const char* name : {"broken.png", "broken.svg"})
        EXPECT_EQ(1u, log.count("picture " + (dir / name).string() + " cannot be read")) << name;
    SurfacePtr placeholder = placeholderPicture(16, 16);
    ASSERT_TRUE(placeholder);
    EXPECT_NE(pixel(placeholder.get(), 0, 0), pixel(placeholder.get(), 8, 0)) << "a checkerboard";
    EXPECT_EQ(0xFFu, pixel(placeholder.get(), 3, 3) >> 24) << "opaque";
}

}  // namespace
}  // namespace tt::platform
