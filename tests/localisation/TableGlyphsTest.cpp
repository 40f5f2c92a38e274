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
#include "platform/engine/text/TextRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace tt::localisation::test {
namespace {

// Code points of a UTF-8 text; an invalid sequence gives U+FFFD.
std::vector<Uint32> codePoints(const std::string& text) {
    std::vector<Uint32> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int length = c < 0x80           ? 1
                     : (c >> 5) == 0x6  ? 2
                     : (c >> 4) == 0xE  ? 3
                     : (c >> 3) == 0x1E ? 4
                                        : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        Uint32 point = length == 1 ? c : c & (0xFF >> (length + 1));
        for (int k = 1; k < length; ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

double inkShare(SDL_Renderer* renderer, const platform::TexturePtr& texture) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Rect dst{0, 0, texture->width(), texture->height()};
    SDL_RenderCopy(renderer, texture->sdl(), nullptr, &dst);
    std::vector<Uint32> pixels(static_cast<std::size_t>(dst.w * dst.h));
    SDL_RenderReadPixels(renderer, &dst, SDL_PIXELFORMAT_ARGB8888, pixels.data(), dst.w * 4);
    long inked = 0;
    for (Uint32 p : pixels) inked += (p & 0xffu) > 64 ? 1 : 0;
    return static_cast<double>(inked) / static_cast<double>(pixels.size());
}

class TableGlyphs : public ManagerFixture {
protected:
    void SetUp() override { ASSERT_EQ(0, TTF_Init()); }
    void TearDown() override {
        ManagerFixture::TearDown();
        TTF_Quit();
    }
};

TEST_F(TableGlyphs, TheFontDataNamesTheFacesTheEngineDrawsWith) {
    make(Language::English);
    const platform::TextRenderer::Paths engine;
    struct Expected {
        const char* group;
        platform::FontFace face;
        std::filesystem::path file;
        int index;
    };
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
        EXPECT_TRUE(
            manager->fontMaterial(std::string(e.group) + "_Bold").value_or(FontMaterial{}).bold)
            << e.group;
    }
}

TEST_F(TableGlyphs, EveryCharacterOfEveryTableHasAGlyphInItsFace) {
    make(Language::English);
    for (Language language : supportedLanguages()) {
        manager->setCurrentLanguge(language);
        const FontAsset* asset = manager->fontAsset(manager->fontGroup(language));
        ASSERT_NE(nullptr, asset) << languageName(language);
        TTF_Font* font = TTF_OpenFontIndex(asset->file.c_str(), 24, asset->faceIndex);
        ASSERT_NE(nullptr, font) << asset->file << ": " << TTF_GetError();
        const LocalizeTable& table = manager->table();
        EXPECT_FALSE(table.empty()) << languageName(language);
        for (const auto& [key, text] : table) {
            for (Uint32 point : codePoints(text)) {
                if (point == '\n') continue;
                EXPECT_NE(0xFFFDu, point)
                    << languageName(language) << " " << key << " is not UTF-8";
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, point))
                    << languageName(language) << " " << key << ": U+" << std::hex << point
                    << " has no glyph";
            }
        }
        TTF_CloseFont(font);
    }
}

TEST_F(TableGlyphs, ASampleOfEachLanguageDrawsInkOnARealSurface) {
    make(Language::English);
    auto target = platform::RenderTarget::createHeadless(1400, 128);
    ASSERT_TRUE(target);
    for (Language language : supportedLanguages()) {
        manager->setCurrentLanguge(language);
        const FontAsset* asset = manager->fontAsset(manager->fontGroup(language));
        ASSERT_NE(nullptr, asset);
        const std::string sample = LocalizeFormat("level_x", 7) + " " + LocalizeKey("tube_limit");
        platform::TextStyle style;
        style.face = asset->face;
        style.pixelSize = 32;
        ASSERT_TRUE(target->text().hasFace(style.face)) << languageName(language);
        platform::TexturePtr texture = target->text().render(sample, style);
        ASSERT_TRUE(texture) << languageName(language);
        EXPECT_GT(texture->width(), 100) << languageName(language);
        EXPECT_GT(inkShare(target->sdl(), texture), 0.03)
            << languageName(language) << ": " << sample;
    }
}

TEST_F(TableGlyphs, TheLanguageScreenDrawsInEveryLanguage) {
    make(Language::English);
    platform::Scene scene;
    platform::ScreenInfo screen;
    scene.setScreen(screen);
    platform::Node& camera = scene.createNode("Camera");
    camera.addComponent<platform::Camera>().setBackground(platform::Colour::fromBytes(20, 20, 20));
    platform::Node& canvas = scene.createNode("Canvas");
    canvas.addComponent<platform::RectTransform>();
    canvas.addComponent<platform::Canvas>();
    LanguagePanel& panel = LanguagePanel::build(canvas);
    panel.Open();
    auto target = platform::RenderTarget::createHeadless(screen.width, screen.height);
    platform::SceneRenderer renderer;
    std::vector<std::uint64_t> sums;
    for (Language language : {Language::English, Language::Japanese, Language::Russian}) {
        manager->setCurrentLanguge(language);
        for (int i = 0; i < 20; ++i) scene.frame(1.0 / 60.0);  // the pop-in ends
        renderer.render(scene, *target);
        platform::SurfacePtr picture = target->readPixels();
        ASSERT_TRUE(picture);
        // The title row: light ink over the wooden frame.
        std::uint64_t bright = 0;
        for (int y = 90; y < 150; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
            for (int x = 160; x < 560; ++x) bright += ((row[x] >> 8) & 0xff) > 200 ? 1 : 0;
        }
        EXPECT_GT(bright, 100u) << languageName(language);
        if (const char* dump = std::getenv("TT_DUMP_LANGUAGE_SCREEN")) {
            IMG_SavePNG(
                picture.get(),
                (std::string(dump) + "/" + std::string(languageName(language)) + ".png").c_str());
        }
        sums.push_back(bright);
    }
    // Three different titles.
    EXPECT_NE(sums[0], sums[1]);
    EXPECT_NE(sums[1], sums[2]);
}

}  // namespace
}  // namespace tt::localisation::test
