// The win effect, the victory screen and a coin flight, drawn at 720 x 1280 and compared with
// their pictures.
#include <cmath>

#include "UiFixture.h"
#include "platform/engine/render/RenderTarget.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Camera.h"
#include "play/view/WoodArt.h"
#include "economy/Skin_Theme_Data.h"
#include "support/Golden.h"
#include "ui/ShowClaimCoinPanel.h"
#include "ui/VictoryPanel.h"

namespace tt::ui::test {
namespace {

using namespace platform;

class VictoryGolden : public UiFixture {
protected:
    VictoryGolden() {
        width = 720;
        height = 1280;
    }
    void SetUp() override {
        UiFixture::SetUp();
        resources = std::make_unique<Resources>(std::filesystem::path(TT_SOURCE_DIR) / "resources");
        catalogue = std::make_unique<economy::Skin_Theme_Data>(store, *data, *resources);
        ui->services().Provide<economy::Skin_Theme_Data>(catalogue.get());
        economy::ProgressionHooks hooks;
        hooks.resources = resources.get();
        data->SetProgressionHooks(std::move(hooks));
    }
    std::unique_ptr<Resources> resources;
    std::unique_ptr<economy::Skin_Theme_Data> catalogue;
    // The wooden backdrop the board stands on.
    void backdrop() {
        Scene& scene = app->scene();
        Node& cameraNode = scene.createNode("Camera");
        auto& camera = cameraNode.addComponent<Camera>();
        camera.setOrthographicSize(6.4f);
        camera.setBackground(Colour::fromBytes(58, 32, 14));
        Node& background = scene.createNode("Background");
        auto& bg = background.addComponent<Sprite>(app->target().textures().getSvgText(
            "golden-bg", play::art::woodBackground(1, 1), 720, 1280));
        bg.setSize({7.2f, 12.8f});
        bg.sortingOrder = -100000;
    }
    void firstWin(int won) {
        backdrop();
        startLevel("12;21;;", won);
        levelUnlock = won + 1;
        store.setInt("LEVEL_UNLOCK", won + 1);
        data->isPlayLastLevelUnlock = true;
        ui->ActiveVictoryPanel({});
    }
    bool matches(const std::string& name) {
        SurfacePtr frame = app->target().readPixels();
        return frame && tt::test::matchesGolden(frame.get(), name);
    }
};

class VictoryScreenGolden : public VictoryGolden,
                            public ::testing::WithParamInterface<localisation::Language> {};

// The first win of level 3: the chest bar has filled to 1/8 and Next has grown.
TEST_P(VictoryScreenGolden, TheVictoryScreenMatchesItsPicture) {
    localize->setCurrentLanguge(GetParam());
    firstWin(3);
    seconds(4.0f + 5.2f);
    ASSERT_TRUE(ui->IsShown("VictoryPanel"));
    EXPECT_TRUE(matches("victory_" + std::string(localisation::languageName(GetParam()))));
}

// The eighth counted win: the chest open with the first row's items and its claim.
TEST_P(VictoryScreenGolden, TheOpenChestMatchesItsPicture) {
    localize->setCurrentLanguge(GetParam());
    store.setInt("numberProcessChestWin", 7);
    firstWin(3);
    seconds(4.0f + 0.7f + 3.5f + 3.6f);
    EXPECT_TRUE(matches("chest_open_" + std::string(localisation::languageName(GetParam()))));
}

// Card mode, the third counted win: the card has turned to its coins (a range of one amount).
TEST_P(VictoryScreenGolden, TheTurnedCardMatchesItsPicture) {
    localize->setCurrentLanguge(GetParam());
    store.setInt("USE_CARD_LEGACY", 1);
    store.setInt("JIG_SAW", 2);
    store.setInt("REMOVE_MIN_COIN_IN_REWARD_CARD", 105);
    store.setInt("REMOVE_MAX_COIN_IN_REWARD_CARD", 105);
    firstWin(9);
    seconds(4.0f + 3.2f + 4.5f);
    EXPECT_TRUE(matches("card_turned_" + std::string(localisation::languageName(GetParam()))));
}

INSTANTIATE_TEST_SUITE_P(Languages, VictoryScreenGolden,
                         ::testing::Values(localisation::Language::English,
                                           localisation::Language::Japanese),
                         [](const auto& info) {
                             return std::string(localisation::languageName(info.param));
                         });

TEST_F(VictoryGolden, TheWinEffectMatchesItsPicture) {
    firstWin(3);
    seconds(2.2f);
    ASSERT_TRUE(ui->IsShown("WinEffectPanel"));
    EXPECT_TRUE(matches("win_effect_English"));
}

// A burst of 100 coins from the middle of the screen, flying to the overlay's display.
TEST_F(VictoryGolden, ACoinFlightMatchesItsFrames) {
    backdrop();
    ui->ActiveHomePanel(false);
    const Vec3 middle = ui->root().worldPosition();
    wallet->setClaimEffects(ui->ShowClaimCoinPanelUI());
    wallet->CallCoinClaim(100, {middle.x, middle.y, 0.0f}, economy::EarnSourceFrom::Chest);
    const float at[] = {0.4f, 1.2f, 2.0f};
    float done = 0.0f;
    for (int i = 0; i < 3; ++i) {
        seconds(at[i] - done);
        done = at[i];
        EXPECT_TRUE(matches("coin_flight_" + std::to_string(i)));
    }
}

}  // namespace
}  // namespace tt::ui::test
