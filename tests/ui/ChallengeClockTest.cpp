/*
 * Checks the challenge clock from its text format to what follows when it runs out. The level
 * tests store the starting seconds and then start a level, stepping time to watch the text and the
 * panels. Once the count falls below zero, the out-of-time offer opens and pauses the game; a
 * watched video adds minutes and resumes it, while declining leads to the challenge screen. A
 * victory already under way keeps the offer shut.
 */
#include "UiFixture.h"
#include "ui/OutOfTimePanel.h"

namespace tt::ui::test {
namespace {

using ChallengeClockTest = UiFixture;

// Minutes have no leading zero and seconds are padded to two digits. A negative count, which the
// clock can reach, reads as 0:00.
TEST(ChallengeClockFormat, MinutesAndTwoDigitSeconds) {
    const std::pair<int, const char*> cases[] = {{120, "2:00"}, {119, "1:59"}, {61, "1:01"},
                                                 {60, "1:00"},  {10, "0:10"},  {9, "0:09"},
                                                 {0, "0:00"},   {-3, "0:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ChallengeClock::Format(seconds), text) << seconds;
}

TEST_F(ChallengeClockTest, CountsDownOncePerSecondOnlyInTheChallengeModes) {
    store.setInt("TIME_MODE_CHALLENGE", 120);
    startLevel("1122;2211;----;----", 3);
    EXPECT_FALSE(shown(gameplay().clockNode));
    ui->ActiveGameplayPanel(false);

    mode = core::Mode::ChallenegeNormal;
    startLevel("1122;2211;----;----", 3);
    ASSERT_TRUE(shown(gameplay().clockNode));
    EXPECT_EQ(textOf(gameplay().timeCountDown->text), "2:00");
    seconds(1.0f);
    EXPECT_EQ(textOf(gameplay().timeCountDown->text), "1:59");
    gameplay().timeCountDown->SetTime(10);
    seconds(1.0f);
    EXPECT_EQ(textOf(gameplay().timeCountDown->text), "0:09");

    // Restart sets the clock back.
    gameplay().PressRestart();
    EXPECT_EQ(textOf(gameplay().timeCountDown->text), "2:00");
}

TEST_F(ChallengeClockTest, RunningOutOpensTheOutOfTimeOfferWhichStopsTheClock) {
    store.setInt("TIME_MODE_CHALLENGE", 2);
    mode = core::Mode::ChallenegeHard;
    startLevel("1122;2211;----;----", 3);
    seconds(2.5f);
    EXPECT_FALSE(ui->IsShown("OutOfTimePanel"));
    // The third tick, at 3 s, takes the count from 0 to -1; at 2.5 s it stood at 0, which does not
    // open the offer. The bonus then gives exactly 180, so the -1 is not carried over.
    seconds(0.6f);  // below zero
    ASSERT_TRUE(ui->IsShown("OutOfTimePanel"));
    EXPECT_TRUE(play->isPaused());
    EXPECT_EQ(app->scene().time().timeScale(), 0.0f);
    EXPECT_EQ(textOf(ui->OutOfTimePanelUI()->textTime), "+3 minutes");

    // A watched video adds the bonus minutes and closes the offer.
    ui->OutOfTimePanelUI()->PressAddTime();
    video().Finish();
    seconds(0.5f);
    EXPECT_FALSE(ui->IsShown("OutOfTimePanel"));
    EXPECT_FALSE(play->isPaused());
    EXPECT_EQ(gameplay().timeCountDown->remaining(), 180);
    EXPECT_EQ(textOf(gameplay().timeCountDown->text), "3:00");
}

TEST_F(ChallengeClockTest, NoThanksLeavesTheLevelForTheChallengeScreen) {
    store.setInt("TIME_MODE_CHALLENGE", 0);
    mode = core::Mode::ChallenegeNormal;
    startLevel("1122;2211;----;----", 3);
    seconds(1.1f);
    ASSERT_TRUE(ui->IsShown("OutOfTimePanel"));
    ASSERT_TRUE(click(ui->root(), "ButtonNoThank"));
    seconds(0.5f);
    EXPECT_FALSE(ui->IsShown("OutOfTimePanel"));
    EXPECT_FALSE(ui->IsShown("GameplayPanel"));
    EXPECT_EQ(challengeScreens, 1);
}

TEST_F(ChallengeClockTest, NoTimeOutOnceTheVictoryHasStarted) {
    store.setInt("TIME_MODE_CHALLENGE", 1);
    mode = core::Mode::ChallenegeNormal;
    // A skip starts the victory on an unsolved board; a last pour solves it.
    startLevel("1122;2211;----;----", 3);
    data->numberRestartCache = 5;
    gameplay().CheckShowSkip();
    gameplay().PressSkip();
    video().Finish();
    // The victory has started while the board is unsolved, so only the started victory can hold
    // back the offer that a 1 s clock would open at its second tick.
    ASSERT_TRUE(play->victoryStarted());
    ASSERT_FALSE(play->IsSolved());
    seconds(2.5f);
    EXPECT_FALSE(ui->IsShown("OutOfTimePanel"));

    ui->ActiveGameplayPanel(false);
    startLevel("111-;1---", 3);
    pour(1, 0);
    ASSERT_TRUE(play->IsSolved());
    // From zero a single tick would be enough to open the offer, so 1.1 s covers it.
    gameplay().timeCountDown->SetTime(0);  // runs out while the winning pour still flows
    seconds(1.1f);
    EXPECT_FALSE(ui->IsShown("OutOfTimePanel"));
}

}  // namespace
}  // namespace tt::ui::test
