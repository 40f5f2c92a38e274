#include "PlayFixture.h"

namespace tt::play::test {
namespace {

using LevelPlayTest = PlayFixture;

TEST_F(LevelPlayTest, TappingTheSameTubeOrAnIllegalTargetLowersItAndRecordsNothing) {
    ASSERT_TRUE(start("1122;2211;----"));
    struct Case {
        int second;
    } cases[] = {{0}, {1}};  // itself; top 2 onto top 1 is refused
    for (const auto& c : cases) {
        int selectsBefore = sounds.selects;
        manager.OnTubeTapped(0);
        EXPECT_TRUE(view(0).lifted);
        manager.OnTubeTapped(c.second);
        EXPECT_FALSE(view(0).lifted);
        EXPECT_EQ(view(0).putDowns, c.second + 1);
        EXPECT_EQ(sounds.selects, selectsBefore + 2);  // lift, then put down
        EXPECT_TRUE(manager.history().empty());
        EXPECT_EQ(manager.selected(), -1);
        settle();
    }
    EXPECT_EQ(codes(), "1122;2211;");
}

TEST_F(LevelPlayTest, FirstTutorialOnlyTubeZeroLiftsAndTwoPoursWin) {
    rules.firstTutorial = true;
    ASSERT_TRUE(start("2211;11--;22--"));
    EXPECT_EQ(scene.tutorialHand, 0);
    manager.OnTubeTapped(1);
    EXPECT_EQ(manager.selected(), -1);
    manager.OnTubeTapped(0);
    EXPECT_EQ(manager.selected(), 0);
    EXPECT_EQ(scene.tutorialHand, 1);
    manager.OnTubeTapped(0);  // tapping it again keeps it lifted
    EXPECT_EQ(manager.selected(), 0);
    EXPECT_TRUE(view(0).lifted);
    manager.OnTubeTapped(1);
    EXPECT_EQ(scene.tutorialHand, -1);
    EXPECT_EQ(manager.history().size(), 1u);
    settle();
    pour(0, 2);
    // Solved by the model at once: buttons blocked, but no victory while tubes move.
    EXPECT_TRUE(manager.IsSolved());
    EXPECT_TRUE(screen.blocked);
    EXPECT_FALSE(manager.victoryStarted());
    settle();
    EXPECT_TRUE(manager.victoryStarted());
    EXPECT_EQ(rules.wins.size(), 1u);
    EXPECT_EQ(rules.victories, 0);
    frames(1.1f);
    EXPECT_EQ(rules.victories, 1);
    EXPECT_TRUE(manager.views().empty());  // CloseBoard returned every view
    EXPECT_FALSE(scene.boardShown);
    EXPECT_EQ(codes(), ";1111;2222");
}

TEST_F(LevelPlayTest, RowsSortBasesAndCameraFollowTheLevelText) {
    manager.SetRowSpacing(3.0f);
    ASSERT_TRUE(start("ab;ba|;"));
    ASSERT_EQ(manager.views().size(), 4u);
    EXPECT_EQ((RowCounts{2, 2, 0}), manager.rowCounts());
    EXPECT_EQ(manager.rowOf(1), 0);
    EXPECT_EQ(manager.rowOf(2), 1);
    EXPECT_FLOAT_EQ(scene.rowY[0], 3.0f);
    EXPECT_FLOAT_EQ(scene.rowY[1], -3.0f);
    EXPECT_EQ(view(0).sortBase, 10);
    EXPECT_EQ(view(1).sortBase, 11);
    EXPECT_EQ(view(2).sortBase, 0);
    EXPECT_EQ(view(3).sortBase, 1);
    EXPECT_FLOAT_EQ(view(0).x, -view(1).x);
    ASSERT_EQ(scene.fits.size(), 1u);
    EXPECT_EQ(scene.fits[0].first, DefaultCountConfigs()[1].GetBoardSize({2, 2, 0}));
    EXPECT_FALSE(scene.fits[0].second);
}

TEST_F(LevelPlayTest, RefusedLevelTextBuildsNothing) {
    EXPECT_FALSE(start("1z;z1;"));  // 'z' is no colour
    EXPECT_TRUE(manager.views().empty());
    EXPECT_FALSE(start("1|1|1|1"));  // four rows
}

TEST_F(LevelPlayTest, DragReleaseOverAnotherTubePours) {
    ASSERT_TRUE(start("12;2-;--"));
    manager.OnTubeTapped(0);
    manager.OnTouchReleased(0, false);  // released over itself: still lifted
    EXPECT_EQ(manager.selected(), 0);
    manager.OnTouchReleased(1, true);  // over a screen button: ignored
    EXPECT_EQ(manager.selected(), 0);
    manager.OnTouchReleased(1, false);
    EXPECT_EQ(manager.history(), (std::vector<PourRecord>{{0, 1, 1}}));
}

TEST_F(LevelPlayTest, ATubeInFlightTakesNoTaps) {
    ASSERT_TRUE(start("1122;2211;----;----"));
    pour(0, 2);
    manager.OnTubeTapped(0);  // flying to pour: not lifted again
    EXPECT_EQ(manager.selected(), -1);
    manager.OnTubeTapped(2);  // receiving: not selectable
    EXPECT_EQ(manager.selected(), -1);
    manager.OnTubeTapped(1);
    manager.OnTubeTapped(0);  // not a target while in flight either
    EXPECT_EQ(manager.history().size(), 1u);
    settle();
    EXPECT_TRUE(manager.AllTubesIdle());
}

TEST_F(LevelPlayTest, PausedIgnoresTapsAndStopsThePlayClock) {
    ASSERT_TRUE(start("12;2-;--"));
    manager.SetPaused(true);
    manager.OnTubeTapped(0);
    EXPECT_EQ(manager.selected(), -1);
    frames(1.0f);
    EXPECT_FLOAT_EQ(manager.playTime(), 0.0f);
    manager.SetPaused(false);
    frames(0.5f);
    EXPECT_NEAR(manager.playTime(), 0.5f, 0.02f);
}

TEST_F(LevelPlayTest, PourSoundWaitsForABiggerPourAndIsClampedToTheLastClip) {
    ASSERT_TRUE(start("1111;2222;--------;1---;2---"));
    // Capacity 8 here: tube 0 pours 4 units, more than the 4 clips' "count - 1" allows.
    pour(0, 2);
    frames(0.3f);
    EXPECT_EQ(sounds.pours, std::vector<int>{3});
    // A 1-unit pour starting while the 4-unit one still flows stays silent.
    pour(3, 2);
    frames(0.3f);
    EXPECT_EQ(sounds.pours, std::vector<int>{3});
    settle();
}

TEST_F(LevelPlayTest, RestartMidPourLeavesNothingRunning) {
    ASSERT_TRUE(start("1122;2211;----"));
    pour(0, 2);
    frames(0.5f);  // tube 0 is pouring
    ASSERT_EQ(view(0).state(), BeakerViewState::Pouring);
    FakeTubeView* pourer = &view(0);
    manager.Restart();
    EXPECT_EQ(codes(), "1122;2211;");
    EXPECT_TRUE(manager.history().empty());
    EXPECT_TRUE(manager.AllTubesIdle());
    // The old pour's steps were bound to the returned view's old life.
    delays.Purge();
    EXPECT_EQ(delays.pendingCount(), 0u);
    int selects = sounds.selects;
    frames(5.0f);
    EXPECT_EQ(sounds.pours.size(), 1u);
    EXPECT_EQ(sounds.selects, selects);
    EXPECT_TRUE(manager.AllTubesIdle());
    EXPECT_EQ(pourer->state(), BeakerViewState::Idle);
    ASSERT_EQ(rules.replays.size(), 1u);
    EXPECT_EQ(rules.replays[0].first, 1);
}

TEST_F(LevelPlayTest, RestartDuringTheVictoryDelayDropsTheOldVictory) {
    ASSERT_TRUE(start("1-;1-"));
    pour(0, 1);
    settle();
    ASSERT_TRUE(manager.victoryStarted());
    manager.Restart();
    frames(2.0f);
    EXPECT_EQ(rules.victories, 0);
    EXPECT_EQ(manager.views().size(), 2u);
    EXPECT_FALSE(screen.blocked);
}

TEST_F(LevelPlayTest, HintOutOfACappedTubeTakesTheCapAway) {
    ASSERT_TRUE(start("1111;1---;2222;2---"));
    ASSERT_TRUE(view(0).capShown);
    // A hint (unlike a player) may pour out of a completed tube; it uses the same pour.
    EXPECT_EQ(manager.TryPour(0, 1), 3);
    settle();
    EXPECT_FALSE(view(0).capShown);
    EXPECT_TRUE(view(1).capShown);
}

}  // namespace
}  // namespace tt::play::test
