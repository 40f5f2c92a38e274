/*
 * Compares the daily calendar, its collection and tutorial, and the spin wheel with stored
 * pictures, once for each language. A test picks the language and fills the record, then opens a
 * screen, steps time to the moment wanted and reads the pixels back. The fixture's fixed morning
 * of 15 May 2024 and its spin seed of 1 keep the date and the spin repeatable, so state must be
 * set before the screen opens.
 */
#include "DailySpinFixture.h"
#include "localisation/LocalizeManager.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/RenderTarget.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/Golden.h"

namespace tt::ui::test {
namespace {

class DailySpinGolden : public DailySpinFixture,
                        public ::testing::WithParamInterface<localisation::Language> {
protected:
    // GoogleTest calls SetUp after the constructor, so the size is already in place when the
    // fixture starts up.
    DailySpinGolden() {
        width = 720;
        height = 1280;
    }
    // A touch on the middle of a node as it is drawn, through the scene's input.
    bool tap(platform::Node& root, std::string_view name) {
        platform::Node* n = root.findInDescendants(name);
        auto* rect = n ? n->getComponent<platform::RectTransform>() : nullptr;
        // A missing node or one without a rectangle gives false, so callers assert on the result.
        if (!rect) return false;
        platform::Vec2 corners[4];
        rect->worldCorners(corners);
        // Corners 0 and 2 are diagonal: (100, 200) and (300, 260) give the middle (200, 230).
        const platform::Vec2 middle = (corners[0] + corners[2]) * 0.5f;
        app->scene().input().touchDown(0, middle);
        // A frame runs between press and release, so the scene handles them as two separate steps.
        frames(1);
        app->scene().input().touchUp(0, middle);
        frames(1);
        return true;
    }
    void expectPicture(const std::string& what) {
        platform::SurfacePtr frame = app->target().readPixels();
        // A failed assertion leaves only this helper, not the test that called it, so the call
        // comes last in each test.
        ASSERT_TRUE(frame);
        EXPECT_TRUE(tt::test::matchesGolden(
            frame.get(), what + "_" + std::string(localisation::languageName(GetParam()))));
    }
};

TEST_P(DailySpinGolden, TheCalendarWithWonDaysMatchesItsPicture) {
    localize->setCurrentLanguge(GetParam());
    // With the tutorial unfinished, the calendar would open with it on top.
    finishTutorial();
    daily->setTimeFirstOpen(platform::ToLocal(atLocal(2024, 3, 2, 9)));
    for (int d : {2, 3, 7, 10, 11}) daily->CompleteDay(d, 5, 2024);
    openCalendar();
    seconds(0.5f);
    expectPicture("daily_calendar");
}

TEST_P(DailySpinGolden, TheCollectionWithCupsMatchesItsPicture) {
    localize->setCurrentLanguge(GetParam());
    daily->setTimeFirstOpen(platform::ToLocal(atLocal(2023, 11, 20, 9)));
    // 2024 is a leap year, so 29 days fill February, while January below gets just three.
    for (int d = 1; d <= 29; ++d) daily->CompleteDay(d, 2, 2024);
    for (int d : {4, 5, 6}) daily->CompleteDay(d, 1, 2024);
    ui->ActiveDailyChallengeCollectionPanel(true);
    seconds(0.5f);
    expectPicture("daily_collection");
}

TEST_P(DailySpinGolden, TheWheelAtRestMatchesItsPicture) {
    localize->setCurrentLanguge(GetParam());
    ui->ActiveSpinPanel();
    seconds(0.8f);
    expectPicture("spin_rest");
}

TEST_P(DailySpinGolden, TheWheelMidSpinMatchesItsPicture) {
    localize->setCurrentLanguge(GetParam());
    ui->ActiveSpinPanel();
    seconds(0.8f);
    ASSERT_TRUE(click(spinPanel().node(), "ButtonFreeSpin"));
    seconds(1.0f);
    // Without this check, a wheel that had already stopped would only show up as a picture
    // mismatch.
    ASSERT_TRUE(spinPanel().wheel->spinning());
    expectPicture("spin_mid");
}

TEST_P(DailySpinGolden, TheTutorialMatchesItsPicture) {
    localize->setCurrentLanguge(GetParam());
    // The tutorial is left unfinished here, so opening the calendar brings it up.
    openCalendar();
    seconds(0.5f);
    ASSERT_TRUE(click(ui->TutorialDailyChallengePanelUI()->node(), "ButtonNext"));
    seconds(0.7f);
    expectPicture("daily_tutorial");
}

// Closed and opened again from the calendar's help button (tapped through the input, as a
// player does: the pop-up is drawn once at nothing before it grows), it grows back along the
// curve it shrank on; its title and Next keep their sizes, so it is the same picture.
TEST_P(DailySpinGolden, TheTutorialOpenedAgainMatchesTheSamePicture) {
    localize->setCurrentLanguge(GetParam());
    openCalendar();
    seconds(0.5f);
    ASSERT_TRUE(tap(ui->TutorialDailyChallengePanelUI()->node(), "ButtonX"));
    seconds(0.7f);
    // The pop-up must really have closed, or the rest would pass without opening it again.
    ASSERT_FALSE(ui->TutorialDailyChallengePanelUI()->node().activeInHierarchy());
    ASSERT_TRUE(tap(calendar().node(), "ButtonHelp"));
    seconds(0.5f);
    ASSERT_TRUE(ui->TutorialDailyChallengePanelUI()->node().activeInHierarchy());
    ASSERT_TRUE(click(ui->TutorialDailyChallengePanelUI()->node(), "ButtonNext"));
    seconds(0.7f);
    expectPicture("daily_tutorial");
}

INSTANTIATE_TEST_SUITE_P(Languages, DailySpinGolden,
                         ::testing::Values(localisation::Language::English,
                                           localisation::Language::Japanese),
                         [](const auto& info) {
                             // The language name becomes the test's suffix, which must be unique
                             // and made of letters, digits or underscores.
                             return std::string(localisation::languageName(info.param));
                         });

}  // namespace
}  // namespace tt::ui::test
