/*
 * Renders text to textures on a headless target and judges the result by size, by the share of
 * inked pixels and by one reference image. It covers the choice of a font face for a language
 * code, wrapping, the texture cache and its limit, and the built-in face that stands in when font
 * files cannot be opened. Tests of that fallback build their own TextRenderer with bad paths on
 * the same SDL renderer.
 */
#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/render/RenderTarget.h"
#include "platform/engine/text/BuiltinFace.h"
#include "platform/engine/text/FontFace.h"
#include "platform/engine/text/Greetings.h"
#include "platform/engine/text/TextRenderer.h"
#include "support/CaseName.h"
#include "support/Golden.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace tt::platform {
namespace {

struct FaceCase {
    const char* code;
    FontFace face;
};

class LanguageFace : public ::testing::TestWithParam<FaceCase> {};

TEST_P(LanguageFace, PicksTheFaceThatCoversTheScript) {
    EXPECT_EQ(GetParam().face, fontFaceForLanguage(GetParam().code)) << GetParam().code;
}

// The codes vary in separator, letter case, script and region: "zh-Hant", "zh_TW" and "ZH-HK" all
// lead to the traditional face, while plain "zh" is simplified. An unknown code such as "xx" falls
// back to Latin.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageFace,
    ::testing::Values(FaceCase{"en", FontFace::Latin}, FaceCase{"ru", FontFace::Latin},
                      FaceCase{"pt-BR", FontFace::Latin}, FaceCase{"ja", FontFace::Japanese},
                      FaceCase{"ko_KR", FontFace::Korean},
                      FaceCase{"zh", FontFace::SimplifiedChinese},
                      FaceCase{"zh-Hans", FontFace::SimplifiedChinese},
                      FaceCase{"zh-CN", FontFace::SimplifiedChinese},
                      FaceCase{"zh-Hant", FontFace::TraditionalChinese},
                      FaceCase{"zh_TW", FontFace::TraditionalChinese},
                      FaceCase{"ZH-HK", FontFace::TraditionalChinese},
                      FaceCase{"", FontFace::Latin}, FaceCase{"xx", FontFace::Latin}),
    [](const auto& info) { return tt::test::caseName(info.param.code); });

// Share of pixels of a rendered text with any ink in them.
double inkShare(SDL_Renderer* renderer, const TexturePtr& texture) {
    // A black background makes every bright pixel belong to the text and wipes what an earlier
    // call left on the shared target.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Rect dst{0, 0, texture->width(), texture->height()};
    SDL_RenderCopy(renderer, texture->sdl(), nullptr, &dst);
    std::vector<Uint32> pixels(static_cast<std::size_t>(dst.w * dst.h));
    // Four bytes per pixel, hence a row length of w * 4. The read has to follow the copy directly,
    // while the drawn content is still in the target.
    SDL_RenderReadPixels(renderer, &dst, SDL_PIXELFORMAT_ARGB8888, pixels.data(), dst.w * 4);
    long inked = 0;
    // In ARGB8888 the lowest byte is blue, which is enough for light text on black; values up to
    // 64 are taken for faint edges.
    for (Uint32 p : pixels) inked += (p & 0xffu) > 64 ? 1 : 0;
    return static_cast<double>(inked) / static_cast<double>(pixels.size());
}

class TextRendering : public ::testing::Test {
protected:
    // Every test gets a fresh target and so an empty text cache. A failed assertion here keeps the
    // test body from running with a null target.
    void SetUp() override {
        target = RenderTarget::createHeadless(1024, 256);
        ASSERT_TRUE(target);
    }
    std::unique_ptr<RenderTarget> target;
};

TEST_F(TextRendering, EveryLanguageOfTheGameDrawsInk) {
    std::size_t count = 0;
    const Greeting* greetings = languageGreetings(count);
    // Pins the number of languages, so the loop cannot pass by running over a shortened list.
    ASSERT_EQ(11u, count);
    for (std::size_t i = 0; i < count; ++i) {
        TextStyle style;
        style.face = fontFaceForLanguage(greetings[i].language);
        style.pixelSize = 40;
        // Needed before the ink check, because a missing font would still draw ink through the
        // built-in face.
        ASSERT_TRUE(target->text().hasFace(style.face)) << greetings[i].language;
        TexturePtr t = target->text().render(greetings[i].text, style);
        ASSERT_TRUE(t) << greetings[i].language;
        EXPECT_GT(t->width(), 40) << greetings[i].language;
        EXPECT_GT(inkShare(target->sdl(), t), 0.03) << greetings[i].language;
    }
}

TEST_F(TextRendering, WrapsAtTheWidthAndCachesByContent) {
    TextStyle style;
    style.pixelSize = 32;
    TexturePtr one = target->text().render("the quick brown fox jumps over the lazy dog", style);
    style.wrapWidth = 200;
    TexturePtr wrapped =
        target->text().render("the quick brown fox jumps over the lazy dog", style);
    ASSERT_TRUE(one && wrapped);
    EXPECT_LE(wrapped->width(), 200);
    // More than twice the height of the single line means at least three lines.
    EXPECT_GT(wrapped->height(), 2 * one->height());
    // The texture is still held by wrapped, so an equal address can only mean the cached texture
    // came back and not a new one in reused memory.
    EXPECT_EQ(wrapped.get(),
              target->text().render("the quick brown fox jumps over the lazy dog", style).get());
}

// A font that is missing or not a font still shows the text, in the built-in face, and says
// once which file failed.
TEST_F(TextRendering, MissingOrCorruptFontsDrawTheBuiltInFaceAndAreLoggedOnce) {
    EXPECT_FALSE(target->text().render("", TextStyle{}));
    tt::test::TempDir dir;
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before a renderer opens the file. The other file is never created.
    std::ofstream(dir / "corrupt.ttf") << "not a font at all";
    for (const std::filesystem::path& file : {dir / "missing.ttf", dir / "corrupt.ttf"}) {
        SCOPED_TRACE(file.string());
        // A new capture for each file, so the count at the end of the loop starts from zero.
        tt::test::LogCapture log;
        ASSERT_TRUE(log.ok());
        TextRenderer::Paths paths;
        // All four faces share one file, so a message per face or per render would show up as a
        // count above one.
        paths.latin = paths.latinBold = paths.cjk = paths.cjkBold = file;
        TextRenderer broken(target->sdl(), paths);
        EXPECT_FALSE(broken.hasFace(FontFace::Latin));
        TextStyle style;
        style.pixelSize = 27;
        TexturePtr hello = broken.render("hello", style);
        ASSERT_TRUE(hello);
        // The built-in face gives every letter the same advance, so five letters are exactly five
        // advances wide.
        EXPECT_EQ(5 * builtin_face::advance(27), hello->width());
        EXPECT_GT(inkShare(target->sdl(), hello), 0.1);
        // The fallback must work for a CJK face too, and with wrapping: at this size the two words
        // do not fit into 130 pixels together.
        style.face = FontFace::Japanese;
        style.pixelSize = 40;
        style.wrapWidth = 130;
        EXPECT_TRUE(broken.render("two words", style));
        EXPECT_EQ(2u, broken.wrap("two words", style).size());
        EXPECT_EQ(1u, log.count("font " + file.string() + " cannot be opened"));
    }
}

TEST_F(TextRendering, TheBuiltInFaceIsLegible) {
    TextRenderer::Paths paths;
    paths.latin = paths.latinBold = "/nonexistent/font.ttf";
    TextRenderer broken(target->sdl(), paths);
    TextStyle style;
    style.pixelSize = 18;
    style.align = TextAlign::Center;
    // The sample mixes both cases, digits, punctuation, a line break and a letter beyond ASCII, so
    // one image covers many glyphs and centred lines.
    TexturePtr text = broken.render("Level 12: Tap a tube!\nAaBb 0123456789 ?&%#@ ~Ü", style);
    ASSERT_TRUE(text);
    // The whole target is compared with the reference image, so it must be cleared first and the
    // text placed at a fixed corner.
    SDL_SetRenderDrawColor(target->sdl(), 0, 0, 0, 255);
    SDL_RenderClear(target->sdl());
    SDL_Rect dst{0, 0, text->width(), text->height()};
    SDL_RenderCopy(target->sdl(), text->sdl(), nullptr, &dst);
    SurfacePtr shot = target->readPixels();
    EXPECT_TRUE(tt::test::matchesGolden(shot.get(), "text_builtin_face"));
}

TEST_F(TextRendering, CacheStaysBounded) {
    TextStyle style;
    style.pixelSize = 10;
    // Every string is different, so each call adds an entry, 40 more than fit.
    for (std::size_t i = 0; i < TextRenderer::kCacheLimit + 40; ++i) {
        target->text().render("n" + std::to_string(i), style);
    }
    // The count is exactly the limit: old entries make room one by one as needed, whereas a cache
    // emptied when full would show fewer.
    EXPECT_EQ(TextRenderer::kCacheLimit, target->text().cachedCount());
}

}  // namespace
}  // namespace tt::platform
