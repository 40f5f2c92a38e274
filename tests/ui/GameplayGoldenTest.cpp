/*
 * Compares the campaign screen, the offer for more hints and the time-up offer with stored
 * pictures at 720 by 1280. Each test first builds a still board in the scene, then sets the
 * counts, store or mode that the level depends on, starts the level and steps time until the
 * screen is ready to read back. The board's tubes are laid out by hand and don't follow the level
 * text given to startLevel.
 */
#include <cmath>

#include "UiFixture.h"
#include "localisation/LocalizeManager.h"
#include "platform/engine/render/RenderTarget.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Camera.h"
#include "play/demo/DemoWidgets.h"
#include "play/view/WoodArt.h"
#include "support/Golden.h"

namespace tt::ui::test {
namespace {

using namespace platform;
using play::buildTube;
using play::LiquidTube;

// The board behind the screen: the wooden backdrop, a shelf and a few half-sorted tubes.
void buildBoard(Scene& scene, RenderTarget& target) {
    // The view is 12.8 units high, so a 1280 pixel screen has 100 pixels to the unit, and a width
    // of 720 gives 7.2 units.
    const float ppu = static_cast<float>(scene.screen().height) / 12.8f;
    const float viewWidth = 12.8f * static_cast<float>(scene.screen().width) /
                            static_cast<float>(scene.screen().height);
    Node& cameraNode = scene.createNode("Camera");
    auto& camera = cameraNode.addComponent<Camera>();
    // The orthographic size is half the view's height, so 6.4 must stay half of the 12.8 used for
    // the scale and the backdrop.
    camera.setOrthographicSize(6.4f);
    camera.setBackground(Colour::fromBytes(58, 32, 14));
    Node& background = scene.createNode("Background");
    // The drawing is rasterised at the view's size in pixels, 720 by 1280 here, so it is not
    // stretched on screen.
    auto& bg = background.addComponent<Sprite>(
        target.textures().getSvgText("golden-bg", play::art::woodBackground(1, 1),
                                     static_cast<int>(std::lround(viewWidth * ppu)),
                                     static_cast<int>(std::lround(12.8f * ppu))));
    bg.setSize({viewWidth, 12.8f});
    // Sorting goes from the backdrop at -100000 through the shelves at -90000 to the tubes, which
    // start from -2000 down to -7000.
    bg.sortingOrder = -100000;

    const Colour red = Colour::fromBytes(226, 76, 60);
    const Colour blue = Colour::fromBytes(58, 132, 222);
    const Colour yellow = Colour::fromBytes(246, 196, 64);
    const Colour green = Colour::fromBytes(96, 182, 84);
    // Every colour adds up to four over the six tubes: blue, for example, is 1 + 2 in the first
    // row and 1 in the second. The last tube is empty, so that look is in the picture too.
    const std::vector<std::vector<LiquidTube::Layer>> rows[2] = {
        {{{blue, 1}, {red, 2}, {yellow, 1}},
         {{yellow, 2}, {green, 1}, {red, 1}},
         {{green, 2}, {blue, 2}}},
        {{{red, 1}, {blue, 1}, {green, 1}}, {{yellow, 1}}, {}}};
    // Declared outside the row loop, so the second row carries on from -5000 instead of sharing
    // orders with the first.
    int base = -2000;
    for (int row = 0; row < 2; ++row) {
        Node& board = scene.createNode("Row" + std::to_string(row));
        board.setLocalPosition({0.0f, row == 0 ? 2.2f : -1.6f, 0.0f});
        Node& shelf = scene.createNode("Shelf", &board);
        // The shelf hangs from its row: with the row at 2.2 it lands at 0.22, and with the row at
        // -1.6 at -3.58.
        shelf.setLocalPosition({0.0f, -1.98f, 0.0f});
        auto& shelfSprite = shelf.addComponent<Sprite>(target.textures().getSvgText(
            "golden-shelf", play::art::shelf(560, 44), static_cast<int>(5.6f * ppu),
            static_cast<int>(0.44f * ppu)));
        shelfSprite.setSize({5.6f, 0.44f});
        shelfSprite.sortingOrder = -90000;
        const auto& looks = rows[row];
        for (std::size_t i = 0; i < looks.size(); ++i) {
            Node& tube =
                buildTube(scene, target, board, "Tube" + std::to_string(i), looks[i], base, ppu);
            // Each tube gets its own thousand sorting orders, which keeps the parts of
            // neighbouring tubes from mixing.
            base -= 1000;
            // Three tubes stand at -1.7, 0 and 1.7, centred on the shelf.
            tube.setLocalPosition({-1.7f + 1.7f * static_cast<float>(i), 0.0f, 0.0f});
        }
    }
}

class GoldenFixture : public UiFixture {
protected:
    // Set in the constructor because GoogleTest runs SetUp only after it.
    GoldenFixture() {
        width = 720;
        height = 1280;
    }
};

class GameplayGolden : public GoldenFixture,
                       public ::testing::WithParamInterface<localisation::Language> {};

TEST_P(GameplayGolden, TheCampaignScreenMatchesItsPicture) {
    localize->setCurrentLanguge(GetParam());
    buildBoard(app->scene(), app->target());

    // These counts go in before startLevel, so the screen opens with them already set.
    data->numberDrain(0);
    data->numberRestartCache = 3;  // the skip button shows
    data->countUseHint(1);         // no tutorial on this level
    startLevel("1122;2211;----;----", 12);
    gameplay().ShowNoti("hint_fail");
    seconds(1.0f);
    SurfacePtr frame = app->target().readPixels();
    // A null frame ends the test here, before frame.get() is handed to the comparison.
    ASSERT_TRUE(frame);
    const std::string name = "gameplay_" + std::string(localisation::languageName(GetParam()));
    EXPECT_TRUE(tt::test::matchesGolden(frame.get(), name));
}

INSTANTIATE_TEST_SUITE_P(Languages, GameplayGolden,
                         ::testing::Values(localisation::Language::English,
                                           localisation::Language::Japanese,
                                           localisation::Language::Russian),
                         [](const auto& info) {
                             // The suffix lets one language be run alone by its name.
                             return std::string(localisation::languageName(info.param));
                         });

using GetItemGolden = GoldenFixture;

TEST_F(GetItemGolden, TheGetMoreOfferMatchesItsPicture) {
    buildBoard(app->scene(), app->target());
    // With no hints left, pressing Hint brings up the offer instead of spending one.
    data->numberHint(0);
    startLevel("1122;2211;----;----", 12);
    gameplay().PressPowerUp(play::TypeBuff::Hint);
    seconds(0.6f);
    SurfacePtr frame = app->target().readPixels();
    ASSERT_TRUE(frame);
    // The language is written into the name because this test runs once and sets none itself.
    EXPECT_TRUE(tt::test::matchesGolden(frame.get(), "get_item_English"));
}

}  // namespace
}  // namespace tt::ui::test

namespace tt::ui::test {
namespace {

using OutOfTimeGolden = GoldenFixture;

// A challenge level: no plaque, the clock under the top bar, and the offer once time is up.
TEST_F(OutOfTimeGolden, TheTimeUpOfferMatchesItsPicture) {
    buildBoard(app->scene(), app->target());
    // The stored value and the mode both have to be in place before startLevel. The 3.5 seconds
    // stepped afterwards must outlast the level's clock and leave the offer time to appear.
    store.setInt("TIME_MODE_CHALLENGE", 2);
    mode = core::Mode::ChallenegeNormal;
    startLevel("1122;2211;----;----", 4);
    seconds(3.5f);
    // If time has not run out, the test stops here with a clear cause rather than a picture
    // mismatch.
    ASSERT_TRUE(ui->IsShown("OutOfTimePanel"));
    SurfacePtr frame = app->target().readPixels();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(tt::test::matchesGolden(frame.get(), "out_of_time_English"));
}

}  // namespace
}  // namespace tt::ui::test
