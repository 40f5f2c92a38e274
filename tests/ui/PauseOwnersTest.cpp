/*
 * Checks that several screens can hold play paused at once. PauseOwners tells its holders apart by
 * address: play resumes when the last one lets go, while time stands still just as long as a
 * holder that asked for it remains. The screen tests run this rule through the tutorial overlay,
 * which pauses play but leaves time running, and the pause screen, which stops time as well.
 */
#include "UiFixture.h"
#include "ui/SettingsPanel.h"

namespace tt::ui::test {
namespace {

TEST(PauseOwners, PlayResumesOnlyWhenTheLastOwnerLetsGo) {
    bool paused = false;
    float scale = 1.0f;
    PauseOwners owners([&](bool on) { paused = on; }, [&](float s) { scale = s; });
    // Their addresses serve as the owners; the values play no part.
    int tutorial = 0, popup = 0, other = 0;
    // The second argument asks for time to stop too. With false, play pauses and the scale stays
    // at 1.
    owners.Hold(&tutorial, false);
    EXPECT_TRUE(paused);
    EXPECT_EQ(scale, 1.0f);
    owners.Hold(&popup, true);
    owners.Hold(&popup, true);  // counts once
    EXPECT_EQ(scale, 0.0f);
    owners.Release(&popup);
    EXPECT_TRUE(paused);  // the tutorial still holds play
    EXPECT_EQ(scale, 1.0f);
    owners.Release(&other);  // never held: nothing changes
    EXPECT_TRUE(paused);
    owners.Release(&tutorial);
    EXPECT_FALSE(paused);
}

using PauseScreens = UiFixture;

// Campaign level LEVEL_TUT_HINT (5) for a player who never used a hint.
TEST_F(PauseScreens, ClosingThePauseScreenKeepsTheTutorialsPause) {
    startLevel("1122;2211;----;----", 5);
    seconds(0.6f);  // the bar slides in, then the tutorial check runs
    ASSERT_TRUE(gameplay().tutorialShown());
    EXPECT_EQ(gameplay().tutorialFor(), play::TypeBuff::Hint);
    EXPECT_TRUE(play->isPaused());

    gameplay().PressPause();
    seconds(0.4f);
    EXPECT_TRUE(ui->IsShown("SettingsPanel"));
    EXPECT_EQ(app->scene().time().timeScale(), 0.0f);
    ASSERT_TRUE(click(ui->SettingsPanelUI()->node(), "ButtonContinue"));
    seconds(0.4f);
    EXPECT_FALSE(ui->IsShown("SettingsPanel"));
    EXPECT_EQ(app->scene().time().timeScale(), 1.0f);
    EXPECT_TRUE(play->isPaused());  // one shared flag would have resumed play under the tutorial

    // The highlighted button stays pressable on the overlay; pressing it ends the tutorial.
    gameplay().PressPowerUp(play::TypeBuff::Hint);
    EXPECT_FALSE(gameplay().tutorialShown());
    EXPECT_FALSE(play->isPaused());
    // The tutorial had moved the button onto its overlay, so ending it has to put the button back
    // in its slot.
    EXPECT_EQ(gameplay().hintPowerUp->node().parent()->name(), "Slot1");
    // One less than the 4 at the start: the press that ends the tutorial also spends a hint.
    EXPECT_EQ(data->numberHint(), 3);
}

TEST_F(PauseScreens, TheTutorialOverlayClosesOnATapAndShowsOnlyUntilFirstUse) {
    startLevel("1122;2211;----;----", 8);  // LEVEL_TUT_ADD_TUBE
    seconds(0.6f);
    ASSERT_TRUE(gameplay().tutorialShown());
    EXPECT_EQ(gameplay().tutorialFor(), play::TypeBuff::AddTube);
    ASSERT_TRUE(click(ui->root(), "TutPanel"));
    EXPECT_FALSE(gameplay().tutorialShown());
    EXPECT_FALSE(play->isPaused());
    // The tap closes the overlay without using the power-up, so both tubes are still there.
    EXPECT_EQ(data->numberAddTube(), 2);

    // A single recorded use is enough to keep the level 5 tutorial away.
    data->countUseHint(1);
    ui->ActiveGameplayPanel(false);
    startLevel("1122;2211;----;----", 5);
    seconds(0.6f);
    EXPECT_FALSE(gameplay().tutorialShown());
}

TEST_F(PauseScreens, LeavingTheScreenEndsTheTutorialAndItsPause) {
    startLevel("1122;2211;----;----", 5);
    seconds(0.6f);
    ASSERT_TRUE(gameplay().tutorialShown());
    // Nobody closes the tutorial here, so leaving the screen must release its hold, or play would
    // stay paused.
    ui->ActiveGameplayPanel(false);
    EXPECT_FALSE(play->isPaused());
    EXPECT_EQ(gameplay().hintPowerUp->node().parent()->name(), "Slot1");
    frames(2);
}

TEST_F(PauseScreens, PopupsScaleInOverADimmedScreenAndOutAgain) {
    startLevel("1122;2211;----;----", 6);
    ui->ActiveSettingPanel(false);
    SettingsPanel& pause = *ui->SettingsPanelUI();
    // Read before a frame has run: the animation has to start from zero, or the pop-up would flash
    // at full size.
    EXPECT_EQ(pause.popup->localScale().x, 0.0f);
    EXPECT_EQ(pause.bgBlack->colour().a, 0.0f);
    seconds(0.4f);
    EXPECT_NEAR(pause.popup->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(pause.bgBlack->colour().a, Popup::RATIO_FADE_BLACK, 1e-4f);
    pause.ClosePopup();
    seconds(0.2f);
    // Halfway through the wait the node must still be active, since switching it off early would
    // cut the closing animation.
    EXPECT_TRUE(pause.node().activeSelf());
    seconds(0.2f);
    EXPECT_FALSE(pause.node().activeSelf());
    EXPECT_NEAR(pause.bgBlack->colour().a, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace tt::ui::test
