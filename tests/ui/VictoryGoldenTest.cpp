// The win effect, the victory screen and a coin flight, drawn at 720 x 1280 and compared with
// their pictures.
#include <cmath>

#include "UiFixture.h"
#include "platform/engine/render/RenderTarget.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Camera.h"
#include "play/view/WoodArt.h"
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

TEST_P(VictoryScreenGolden, TheVictoryScreenMatchesItsPicture) {
    localize->setCurrentLanguge(GetParam());
    firstWin(2);
    seconds(4.0f + 2.6f);
    ASSERT_TRUE(ui->IsShown("VictoryPanel"));
    EXPECT_TRUE(matches("victory_" + std::string(localisation::languageName(GetParam()))));
}

INSTANTIATE_TEST_SUITE_P(Languages, VictoryScreenGolden,
                         ::testing::Values(localisation::Language::English,
                                           localisation::Language::Japanese),
                         [](const auto& info) {
                             return std::string(localisation::languageName(info.param));
                         });

TEST_F(VictoryGolden, TheWinEffectMatchesItsPicture) {
    firstWin(2);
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
