#include <string>

#include "UiFixture.h"
#include "device/audio/AudioManager.h"
#include "platform/engine/audio/AudioSystem.h"
#include "localisation/LocalizeManager.h"
#include "platform/engine/render/RenderTarget.h"
#include "platform/foundation/time/WallClock.h"
#include "support/Golden.h"

// The settings, privacy and rating pop-ups as the player sees them, full size, in English
// and in Korean (its own face).
namespace tt::ui::test {
namespace {

using platform::SurfacePtr;

struct Shot {
    const char* name;
    void (*open)(UIManager&);
    bool inLevel;  // over a level's screen, else over the home screen
};

class PromptGolden : public UiFixture,
                     public ::testing::WithParamInterface<std::tuple<Shot, localisation::Language>> {
protected:
    PromptGolden() {
        width = 720;
        height = 1280;
    }
    // The home screen under some of them shows the date.
    platform::WallClock::Scope clock{
        platform::FromLocal(*platform::ParseLocalMinute("2026-07-04T10:00"))};
};

TEST_P(PromptGolden, MatchesItsPicture) {
    const auto& [shot, language] = GetParam();
    localize->setCurrentLanguge(language);
    // The player's switches as a fresh install has them.
    auto output = platform::AudioSystem::silent();
    device::AudioManager audio(store, *output,
                               platform::Resources(std::filesystem::path(TT_SOURCE_DIR) /
                                                   "resources"));
    ui->services().audio = &audio;
    levelUnlock = 12;
    if (shot.inLevel) {
        data->countUseHint(1);  // no power-up tutorial over it
        startLevel("1122;2211;----;----", 12);
    } else {
        ui->ActiveHomePanel(true);
        frames(2);
    }
    shot.open(*ui);
    seconds(0.6f);
    SurfacePtr frame = app->target().readPixels();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(tt::test::matchesGolden(
        frame.get(), std::string(shot.name) + "_" +
                         std::string(localisation::languageName(language))));
}

const Shot kShots[] = {
    {"settings_home", [](UIManager& u) { u.ActiveSettingPanel(true); }, false},
    {"settings_level", [](UIManager& u) { u.ActiveSettingPanel(false); }, true},
    {"privacy", [](UIManager& u) { u.ActivePrivacyPanel({}, {}); }, false},
    {"rate", [](UIManager& u) { u.SetActiveRatePanel(); }, true},
};

INSTANTIATE_TEST_SUITE_P(Shots, PromptGolden,
                         ::testing::Combine(::testing::ValuesIn(kShots),
                                            ::testing::Values(localisation::Language::English,
                                                              localisation::Language::Korean)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::string(localisation::languageName(
                                        std::get<1>(info.param)));
                         });

}  // namespace
}  // namespace tt::ui::test
