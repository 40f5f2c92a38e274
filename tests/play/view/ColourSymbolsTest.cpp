/*
 * Checks the symbols drawn on liquids for players who cannot rely on colour. The plain tests work
 * on colour values alone: symbol contrast under each kind of vision, and the colour maths behind
 * it. The SymbolBoard tests run the game without a window, find the symbol sprites in the scene,
 * and use their size on screen to decide how large the compared masks must be.
 */
#include "platform/engine/render/ColourSymbols.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/ColourCodes.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/foundation/resources/Resources.h"
#include "platform/foundation/store/MemoryStore.h"
#include "play/view/ColorConfig.h"
#include "platform/engine/render/ColourVision.h"
#include "play/view/GameSession.h"
#include "ViewFixture.h"

namespace tt::play::test {
namespace {

using platform::ContrastRatio;
using platform::Ciede2000;
using platform::Deficiency;
using platform::kAllVisions;
using platform::kSymbolCount;
using platform::Lab;
using platform::Simulate;
using platform::SymbolInk;
using platform::SymbolMask;
using platform::SymbolName;

const platform::Resources& shipped() {
    // Loaded on first use and kept until the program ends, so a session may hold on to it without
    // outliving it.
    static const platform::Resources resources(std::filesystem::path(TT_SOURCE_DIR) / "resources");
    return resources;
}

// A file that cannot be opened gives an empty text, not an error; the caller's count of row bars
// then fails.
std::string shippedText(const std::string& path) {
    std::ifstream in(std::filesystem::path(TT_SOURCE_DIR) / "resources" / path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every symbol keeps a 3:1 luminance contrast against its own liquid for normal vision and
// under each simulated deficiency.
TEST(ColourSymbols, EverySymbolStandsOutFromItsLiquidForEveryVision) {
    const ColorConfig colours = ColorConfig::Load(shipped());
    ASSERT_EQ(colours.entries().size(), static_cast<std::size_t>(kSymbolCount));
    // 21:1 is the highest contrast there is, so the first real value can only lower it.
    double lowest = 21.0;
    for (const ColorEntry& entry : colours.entries()) {
        const platform::Colour ink = SymbolInk(entry.liquidColor);
        for (Deficiency vision : kAllVisions) {
            // Ink and liquid are both put through the simulation, since a player sees both with
            // the same eyes.
            const double contrast = ContrastRatio(Simulate(ink, vision),
                                                  Simulate(entry.liquidColor, vision));
            EXPECT_GE(contrast, 3.0) << "code " << static_cast<char>(entry.code) << ", "
                                     << platform::nameOf(vision);
            lowest = std::min(lowest, contrast);
        }
    }
    std::cout << "lowest symbol contrast: " << lowest << ":1\n";
}

// The simulations and the distance against published values: CIEDE2000 pairs from Sharma,
// Wu and Dalal (2005); a pure grey looks the same to every vision.
TEST(ColourSymbols, TheColourMathsMatchesKnownValues) {
    EXPECT_NEAR(Ciede2000(Lab{50.0, 2.6772, -79.7751}, Lab{50.0, 0.0, -82.7485}), 2.0425, 1e-4);
    EXPECT_NEAR(Ciede2000(Lab{50.0, 2.5, 0.0}, Lab{73.0, 25.0, -18.0}), 27.1492, 1e-4);
    EXPECT_NEAR(Ciede2000(Lab{2.0776, 0.0795, -1.1350}, Lab{0.9033, -0.0636, -0.5514}), 0.9082,
                1e-4);
    const platform::Colour grey{0.5f, 0.5f, 0.5f};
    for (Deficiency vision : kAllVisions) {
        const platform::Colour seen = Simulate(grey, vision);
        EXPECT_NEAR(seen.r, 0.5f, 0.01f) << platform::nameOf(vision);
        EXPECT_NEAR(seen.b, 0.5f, 0.01f) << platform::nameOf(vision);
    }
    // White against black is (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_NEAR(ContrastRatio(platform::Colour::white(), platform::Colour::black()), 21.0, 1e-9);
}

// A board on a 720 x 1280 screen, drawn by the game's own views.
class SymbolBoard : public ::testing::Test {
protected:
    void SetUp() override {
        platform::AppOptions options;
        options.headless = true;
        options.fixedStep = true;
        options.width = 720;
        options.height = 1280;
        app = std::make_unique<platform::Application>(options);
        ASSERT_TRUE(app->start()) << app->error();
        session = std::make_unique<GameSession>(app->scene(), app->target(), shipped(), store,
                                                nullptr);
        // Handed over once; start() then edits the same member before each level is set up.
        session->SetRules(rules);
    }
    void TearDown() override {
        // The session was built on the application's scene and target, so it has to go first.
        session.reset();
        app.reset();
    }
    void start(const std::string& text, bool special) {
        rules.text = text;
        rules.specialLevel = special;
        ASSERT_TRUE(session->manager().SetUpLevel());
        // A few frames let the new views take their places before anything is measured.
        for (int i = 0; i < 3; ++i) app->step();
    }
    // The pointers belong to nodes in the scene, so fetch a new list after a level change instead
    // of keeping an old one.
    std::vector<const platform::Sprite*> symbols(bool shownOnly = true) {
        std::vector<const platform::Sprite*> found;
        // Symbols are recognised by their node name alone; renaming that node would leave this
        // list empty.
        for (platform::Sprite* s : app->scene().root().getComponentsInChildren<platform::Sprite>(false))
            if (s->node().name() == "Symbol" && (!shownOnly || s->visible)) found.push_back(s);
        return found;
    }

    platform::MemoryStore store;
    ViewRules rules;
    std::unique_ptr<platform::Application> app;
    std::unique_ptr<GameSession> session;
};

// The shapes stay told apart where they are smallest: on the largest shipped board (three rows,
// capacity 6) of a 720 x 1280 window, every pair of masks differs in a fifth of the pixels
// either covers.
TEST_F(SymbolBoard, TheFifteenShapesDifferAtTheUnitSizeOfTheLargestBoard) {
    session->board().SetColourSymbols(true);
    const std::string text = shippedText("Level/400.txt");
    ASSERT_EQ(std::count(text.begin(), text.end(), '|'), 2) << "three rows";
    start(text, false);
    const auto shown = symbols();
    ASSERT_FALSE(shown.empty());
    const platform::Camera* camera = app->scene().mainCamera();
    ASSERT_NE(camera, nullptr);
    platform::Vec2 corners[4];
    // Corners 0 and 2 lie opposite each other, so their distance on screen gives width and height.
    shown.front()->worldCorners(corners);
    const platform::Vec2 low = camera->worldToScreen(corners[0]);
    const platform::Vec2 high = camera->worldToScreen(corners[2]);
    // The absolute values make the result independent of which way the screen's y axis runs. The
    // shorter side is taken and cut down to whole pixels.
    const int side = static_cast<int>(std::min(std::abs(high.x - low.x), std::abs(high.y - low.y)));
    std::cout << "symbol size on the largest board: " << side << " px\n";
    ASSERT_GE(side, 8);
    // The board under the gameplay screen's bars is drawn smaller still: every size down to
    // 12 pixels keeps the shapes apart too.
    for (int size = 12; size <= side; ++size) {
        std::vector<std::vector<bool>> masks;
        for (int i = 0; i < kSymbolCount; ++i) {
            std::vector<bool> on;
            // A pixel counts as covered from half strength up, which turns soft edges into a plain
            // yes or no.
            for (std::uint8_t a : SymbolMask(i, size)) on.push_back(a >= 128);
            masks.push_back(std::move(on));
        }
        for (int i = 0; i < kSymbolCount; ++i) {
            for (int j = i + 1; j < kSymbolCount; ++j) {
                int differ = 0, either = 0;
                for (std::size_t p = 0; p < masks[i].size(); ++p) {
                    // A bool adds 0 or 1, so these lines count pixels: those where the masks
                    // disagree, and those covered by at least one of them.
                    differ += masks[i][p] != masks[j][p];
                    either += masks[i][p] || masks[j][p];
                }
                // The same as differ / either >= 1/5, without a division: if 100 pixels are
                // covered by either shape, at least 20 must differ.
                EXPECT_GE(differ * 5, either)
                    << SymbolName(i) << " and " << SymbolName(j) << " at " << size << " px";
            }
        }
    }
}

TEST_F(SymbolBoard, SymbolsShowOnlyWhenSwitchedOnAndNeverOnHiddenUnits) {
    start("1122;2211;;", true);
    EXPECT_TRUE(symbols().empty()) << "off by default";
    session->board().SetColourSymbols(true);
    // The switch is given one frame to reach the sprites before they are counted.
    app->step();
    // The hidden-unit level shows the top run of each tube only: two units a tube.
    EXPECT_EQ(symbols().size(), 4u);
    // Those that show are fully opaque, not caught halfway through a fade.
    for (const platform::Sprite* s : symbols()) EXPECT_EQ(s->colour().a, 1.0f);
    session->board().SetColourSymbols(false);
    app->step();
    EXPECT_TRUE(symbols().empty());
}

}  // namespace
}  // namespace tt::play::test
