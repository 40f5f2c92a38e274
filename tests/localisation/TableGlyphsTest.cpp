// Every text of every table is drawn by the face its language's font group names: each
// character has a glyph in that face (no tofu), and a sample draws ink on a real surface.

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "LocalisationTestSupport.h"
#include "localisation/LanguagePanel.h"
#include "localisation/LocalizeKey.h"
#include "platform/engine/render/RenderTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/text/LineBreak.h"
#include "platform/engine/text/TextRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace tt::localisation::test {
namespace {

// Works on characters instead of bytes, since one CJK character takes several bytes in UTF-8.
std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (const platform::CodePoint& point : platform::decodeUtf8(text)) out.push_back(point.value);
    return out;
}

// Draws the texture over black at the top left corner, reads the same rectangle back and returns
// the share of lit pixels, from 0 to 1. It suits light text only, as dark ink would not stand out
// from the black. The texture must not be empty, because its pixel count is the divisor, and it
// should fit the render target.
double inkShare(SDL_Renderer* renderer, const platform::TexturePtr& texture) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Rect dst{0, 0, texture->width(), texture->height()};
    SDL_RenderCopy(renderer, texture->sdl(), nullptr, &dst);
    std::vector<Uint32> pixels(static_cast<std::size_t>(dst.w * dst.h));
    // The row length is given in bytes: four per ARGB8888 pixel, with no padding, to match the
    // vector.
    SDL_RenderReadPixels(renderer, &dst, SDL_PIXELFORMAT_ARGB8888, pixels.data(), dst.w * 4);
    long inked = 0;
    // The lowest byte of an ARGB8888 pixel is blue. The threshold leaves out the faintest edges of
    // smoothed glyphs.
    for (Uint32 p : pixels) inked += (p & 0xffu) > 64 ? 1 : 0;
    return static_cast<double>(inked) / static_cast<double>(pixels.size());
}

class TableGlyphs : public ManagerFixture {
protected:
    // The tests open fonts through SDL_ttf directly, so the library is started here and TTF_Quit()
    // in TearDown() balances it.
    void SetUp() override { ASSERT_EQ(0, TTF_Init()); }
    void TearDown() override {
        // This override replaces the base version, so the manager is reset only because the call
        // is made here.
        ManagerFixture::TearDown();
        TTF_Quit();
    }
    // Makes the language the one in use; the font its group names.
    const FontAsset* use(Language language) {
        manager->setCurrentLanguge(language);
        // Goes from language to group to asset, for example Russian to "Russian" to an asset with
        // the Latin face. The result can be null, so callers assert it before use.
        return manager->fontAsset(manager->fontGroup(language));
    }
};

TEST_F(TableGlyphs, TheFontDataNamesTheFacesTheEngineDrawsWith) {
    make(Language::English);
    // Default paths are the ones the engine draws with. Comparing against them ties the font data
    // to the renderer, so that the glyph checks below look at the font that is really used.
    const platform::TextRenderer::Paths engine;
    struct Expected {
        const char* group;
        platform::FontFace face;
        std::filesystem::path file;
        int index;
    };
    // Russian shares the Latin file and face. The four CJK groups share one file and differ only
    // by index, 0 to 3, so a wrong index would draw one language with the glyph shapes of another.
    const Expected expected[] = {
        {"Latin", platform::FontFace::Latin, engine.latin, 0},
        {"Russian", platform::FontFace::Latin, engine.latin, 0},
        {"Japan", platform::FontFace::Japanese, engine.cjk, 0},
        {"Korean", platform::FontFace::Korean, engine.cjk, 1},
        {"ChineseSimplified", platform::FontFace::SimplifiedChinese, engine.cjk, 2},
        {"ChineseTraditional", platform::FontFace::TraditionalChinese, engine.cjk, 3},
    };
    for (const auto& e : expected) {
        const FontAsset* asset = manager->fontAsset(e.group);
        ASSERT_NE(nullptr, asset) << e.group;
        EXPECT_EQ(e.face, asset->face) << e.group;
        EXPECT_EQ(e.file, asset->file) << e.group;
        EXPECT_EQ(e.index, asset->faceIndex) << e.group;
        // A group without a bold material yields a default FontMaterial here, so the check can
        // report a failure instead of reading an empty optional.
        EXPECT_TRUE(
            manager->fontMaterial(std::string(e.group) + "_Bold").value_or(FontMaterial{}).bold)
            << e.group;
    }
}

TEST_F(TableGlyphs, EveryCharacterOfEveryTableHasAGlyphInItsFace) {
    make(Language::English);
    for (Language language : supportedLanguages()) {
        const FontAsset* asset = use(language);
        ASSERT_NE(nullptr, asset) << languageName(language);
        // The index matters as much as the file, since the CJK groups differ by nothing else. The
        // size has no bearing on which glyphs a scalable font provides.
        TTF_Font* font = TTF_OpenFontIndex(asset->file.c_str(), 24, asset->faceIndex);
        ASSERT_NE(nullptr, font) << asset->file << ": " << TTF_GetError();
        const LocalizeTable& table = manager->table();
        EXPECT_FALSE(table.empty()) << languageName(language);
        for (const auto& [key, text] : table) {
            for (char32_t point : codePoints(text)) {
                // A line break is never drawn, so it needs no glyph.
                if (point == '\n') continue;
                // U+FFFD is the replacement character that stands for bytes which could not be
                // decoded, so finding it points to a table that is not valid UTF-8.
                EXPECT_NE(U'\uFFFD', point)
                    << languageName(language) << " " << key << " is not UTF-8";
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, point))
                    << languageName(language) << " " << key << ": U+" << std::hex
                    << static_cast<Uint32>(point)
                    << " has no glyph";
            }
        }
        TTF_CloseFont(font);
    }
}

TEST_F(TableGlyphs, ASampleOfEachLanguageDrawsInkOnARealSurface) {
    make(Language::English);
    // The target is wide because inkShare() draws the whole sample on one line and reads it back
    // from here.
    auto target = platform::RenderTarget::createHeadless(1400, 128);
    ASSERT_TRUE(target);
    for (Language language : supportedLanguages()) {
        const FontAsset* asset = use(language);
        ASSERT_NE(nullptr, asset);
        // The sample joins a text with a number put in and a plain one, so digits are drawn along
        // with the language's own script.
        const std::string sample = LocalizeFormat("level_x", 7) + " " + LocalizeKey("tube_limit");
        platform::TextStyle style;
        style.face = asset->face;
        style.pixelSize = 32;
        ASSERT_TRUE(target->text().hasFace(style.face)) << languageName(language);
        platform::TexturePtr texture = target->text().render(sample, style);
        ASSERT_TRUE(texture) << languageName(language);
        EXPECT_GT(texture->width(), 100) << languageName(language);
        // At least about 3 of 100 pixels of the texture must be lit, which a blank texture cannot
        // reach.
        EXPECT_GT(inkShare(target->sdl(), texture), 0.03)
            << languageName(language) << ": " << sample;
    }
}

// Japanese and Chinese typesetting: these never start a line (small kana, the prolonged sound
// mark, closing punctuation) or end one (opening punctuation), and a katakana word stays whole.
constexpr std::u32string_view kNoLineStart =
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー、。，．！？）」』】〕：；・…";
constexpr std::u32string_view kNoLineEnd = U"（「『【〔";

// The prolonged sound mark is named separately because its code point lies beyond the end of the
// range. The middle dot between them is left out, so a break after it does not count as splitting
// a word.
bool katakana(char32_t c) {
    return (c >= U'ァ' && c <= U'ヺ') || c == U'ー';
}

// Where a wrapped line went wrong, or empty.
std::string breakFault(std::string_view text, const std::vector<std::string>& lines) {
    // The offset counts bytes, like the sizes of the lines: after "空の" it stands at 6. Each line
    // must equal the text found there, and the blanks at a break are stepped over before the next
    // line is compared.
    std::size_t at = 0;  // where the next line starts in the text
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (text.substr(at, lines[k].size()) != lines[k]) return "line " + std::to_string(k) +
                                                                 " is not the text that follows";
        // The line has just matched, so the offset cannot pass the end of the text and the next
        // substr() stays in range.
        at += lines[k].size();
        if (k + 1 == lines.size()) break;
        // Recorded before the blanks are skipped, because a break at a space or newline is allowed
        // whatever characters stand around it.
        const bool atSpace = at < text.size() && (text[at] == ' ' || text[at] == '\n');
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n')) ++at;
        // Empty lines are passed over as well, since back() and front() below need at least one
        // character.
        if (atSpace || lines[k].empty() || lines[k + 1].empty()) continue;
        const char32_t last = codePoints(lines[k]).back();
        const char32_t first = codePoints(lines[k + 1]).front();
        if (katakana(last) && katakana(first)) return "a katakana word split after line " +
                                                      std::to_string(k);
        if (kNoLineStart.find(first) != std::u32string_view::npos)
            return "line " + std::to_string(k + 1) + " starts with a closing mark";
        if (kNoLineEnd.find(last) != std::u32string_view::npos)
            return "line " + std::to_string(k) + " ends with an opening mark";
    }
    // Blanks are skipped only between lines, so any that follow the last line count as lost text.
    return at == text.size() ? "" : "text lost after the last line";
}

TEST_F(TableGlyphs, WrappedTextsOfEveryTableKeepTheLineBreakRules) {
    make(Language::English);
    auto target = platform::RenderTarget::createHeadless(64, 64);
    ASSERT_TRUE(target);
    for (Language language : supportedLanguages()) {
        const FontAsset* asset = use(language);
        ASSERT_NE(nullptr, asset);
        // Counts wrapped results over all four widths, so one text can add up to four.
        int broken = 0;
        // Wide enough for the longest word of any table (a word wider than the line is cut).
        for (int width : {200, 260, 340, 420}) {
            platform::TextStyle style;
            style.face = asset->face;
            style.pixelSize = 18;
            style.wrapWidth = width;
            platform::TextStyle oneLine = style;
            // A wrap width of 0 measures the line as it stands, without wrapping it again.
            oneLine.wrapWidth = 0;
            for (const auto& [key, text] : manager->table()) {
                const std::vector<std::string> lines = target->text().wrap(text, style);
                const std::string where = std::string(languageName(language)) + " " + key +
                                          " at " + std::to_string(width) + " px";
                EXPECT_EQ(breakFault(text, lines), "") << where;
                for (const std::string& line : lines)
                    EXPECT_LE(target->text().measure(line, oneLine).x, width)
                        << where << ": " << line;
                broken += lines.size() > 1 ? 1 : 0;
            }
        }
        // If nothing had wrapped, the rules above would have passed without being tried; this
        // makes sure they met some breaks.
        EXPECT_GT(broken, 5) << languageName(language) << ": too few texts wrapped to tell";
    }
}

struct WrapCase {
    const char* text;
    int width;  // pixels, at 24 px Japanese
    std::vector<std::string> lines;
};

TEST_F(TableGlyphs, JapaneseWrapsBetweenWordsNotInsideThem) {
    // The face is named directly in this test, so no manager is made.
    auto target = platform::RenderTarget::createHeadless(64, 64);
    ASSERT_TRUE(target);
    // A full-width character is 24 px wide here, so 100 px holds four, 130 px five and 200 px
    // eight. In "時間切れ！" the first four would fit, but the mark would then start the second line,
    // so "れ" moves down with it. "す」" moves down in the same way in the third case.
    const WrapCase cases[] = {
        // Four full-width characters fit: "空のチュ" would split the katakana word.
        {"空のチューブを追加しよう", 100, {"空の", "チューブ", "を追加し", "よう"}},
        // The closing mark stays with the word before it.
        {"時間切れ！", 100, {"時間切", "れ！"}},
        {"「元に戻す」を追加", 130, {"「元に戻", "す」を追加"}},
        {"これ以上チューブを追加できません！", 200, {"これ以上チューブ", "を追加できませ", "ん！"}},
        // Spaces still break, and the space goes.
        {"場所が足りない？ 空の", 200, {"場所が足りない？", "空の"}},
    };
    for (const WrapCase& c : cases) {
        platform::TextStyle style;
        style.face = platform::FontFace::Japanese;
        style.pixelSize = 24;
        style.wrapWidth = c.width;
        EXPECT_EQ(target->text().wrap(c.text, style), c.lines) << c.text;
    }
}

TEST_F(TableGlyphs, TheLanguageScreenDrawsInEveryLanguage) {
    make(Language::English);
    platform::Scene scene;
    platform::ScreenInfo screen;
    scene.setScreen(screen);
    platform::Node& camera = scene.createNode("Camera");
    // The background is far darker than the brightness counted below, so it adds nothing to the
    // sums.
    camera.addComponent<platform::Camera>().setBackground(platform::Colour::fromBytes(20, 20, 20));
    platform::Node& canvas = scene.createNode("Canvas");
    canvas.addComponent<platform::RectTransform>();
    canvas.addComponent<platform::Canvas>();
    // The panel is built and opened once, in English. Later titles must come from the language
    // event, not from a new panel.
    LanguagePanel& panel = LanguagePanel::build(canvas);
    panel.Open();
    // The target has the size of the scene's screen, so the pixel coordinates used below match the
    // layout.
    auto target = platform::RenderTarget::createHeadless(screen.width, screen.height);
    platform::SceneRenderer renderer;
    std::vector<std::uint64_t> sums;
    for (Language language : {Language::English, Language::Japanese, Language::Russian}) {
        manager->setCurrentLanguge(language);
        // Twenty frames of a sixtieth make a third of a second of scene time.
        for (int i = 0; i < 20; ++i) scene.frame(1.0 / 60.0);  // the pop-in ends
        renderer.render(scene, *target);
        platform::SurfacePtr picture = target->readPixels();
        ASSERT_TRUE(picture);
        // The title row: light ink over the wooden frame.
        std::uint64_t bright = 0;
        for (int y = 90; y < 150; ++y) {
            // Rows are found through the pitch, which is in bytes and may be larger than the width
            // of the picture.
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
            // The second lowest byte of the pixel is tested against 200. The area is 400 by 60
            // pixels, or 24000, of which more than 100 must be bright.
            for (int x = 160; x < 560; ++x) bright += ((row[x] >> 8) & 0xff) > 200 ? 1 : 0;
        }
        EXPECT_GT(bright, 100u) << languageName(language);
        // When this variable names a folder, each picture is also saved there for looking at. The
        // folder has to exist already, and the outcome of saving does not affect the test.
        if (const char* dump = std::getenv("TT_DUMP_LANGUAGE_SCREEN")) {
            IMG_SavePNG(
                picture.get(),
                (std::string(dump) + "/" + std::string(languageName(language)) + ".png").c_str());
        }
        sums.push_back(bright);
    }
    // Three different titles.
    EXPECT_NE(sums[0], sums[1]);
    // The counts serve as rough fingerprints: different counts prove that the title rows differ,
    // so a title that failed to follow the language shows up here.
    EXPECT_NE(sums[1], sums[2]);
}

}  // namespace
}  // namespace tt::localisation::test
