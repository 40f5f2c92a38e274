/*
 * Covers the campaign from choosing a level text to storing the progress a win brings. Some tests
 * set a level on the mode and call its victory directly; others start a level through the table,
 * then tap, skip or autoplay it while frames pass. They check the stored unlock, the level the
 * table moved to and the exact order of the recorded events. The last test repeats the autoplay on
 * the shipped texts with its own set of objects.
 */
#include <algorithm>
#include <filesystem>

#include "CampaignFixture.h"
#include "play/PlayShortcuts.h"

namespace tt::modes::test {
namespace {

using CampaignTest = CampaignFixture;

TEST_F(CampaignTest, FallbackCyclesThroughTheLastShippedLevels) {
    // The file is the level modulo 95, plus 405: 600 leaves 30 and gives 435, while 664 leaves 94
    // and gives 499, the top of the range. The remainder must not be negative: -1 counts as 94,
    // where a plain C++ % would give -1 and file 404.
    struct Case {
        int level, file;
    } cases[] = {{600, 435}, {500, 430}, {95, 405}, {1000, 455}, {664, 499}, {665, 405}, {-1, 499}};
    for (const auto& c : cases) EXPECT_EQ(CampaignMode::FallbackLevel(c.level), c.file) << c.level;

    texts.texts = {{12, "12;21;;"}, {435, "1-;1-"}};
    EXPECT_EQ(CampaignMode::LoadCampaignLevelText(12, texts), "12;21;;");
    EXPECT_EQ(CampaignMode::LoadCampaignLevelText(600, texts), "1-;1-");
    // Level 600 is looked up under its own number first; the fallback to 435 follows because that
    // lookup finds nothing. 601 falls back to 436, which has no text here either.
    EXPECT_EQ(texts.asked[600], 1);
    EXPECT_EQ(CampaignMode::LoadCampaignLevelText(601, texts), "");  // a packaging fault, logged
}

TEST_F(CampaignTest, LevelFlags) {
    // Numbers match as whole entries between semicolons: levels 1 and 2 stay ordinary although
    // both digits occur in 12.
    store.setText(kLevelSpecialKey, ";7;12;");
    struct Case {
        int level;
        bool first, second, targets, special;
    } cases[] = {
        {1, true, false, false, false},  {2, false, true, true, false},
        {3, false, false, false, false}, {7, false, false, false, true},
        {12, false, false, false, true}, {71, false, false, false, false},
    };
    for (const auto& c : cases) {
        campaign().SetLevel(c.level);
        EXPECT_EQ(campaign().IsFirstTutorialLevel(), c.first) << c.level;
        EXPECT_EQ(campaign().IsSecondTutorialLevel(), c.second) << c.level;
        EXPECT_EQ(campaign().ShowMoveTargets(), c.targets) << c.level;
        EXPECT_EQ(campaign().IsSpecialLevel(), c.special) << c.level;
    }
}

TEST_F(CampaignTest, LevelUnlockIsCachedAndABadStoredValueReadsAsOne) {
    EXPECT_EQ(unlock.get(), 1);
    // Reading the default of 1 leaves the store untouched.
    EXPECT_FALSE(store.has(kLevelUnlockKey));
    unlock.set(9);
    EXPECT_EQ(store.getInt(kLevelUnlockKey), 9);
    store.setInt(kLevelUnlockKey, 4);  // cached: the store is read once
    EXPECT_EQ(unlock.get(), 9);

    store.setInt(kLevelUnlockKey, -3);
    // A new object is needed to see the stored -3, since `unlock` goes on answering from its
    // cached 9.
    LevelUnlock fresh(store);
    EXPECT_EQ(fresh.get(), 1);
}

TEST_F(CampaignTest, OnlyTheNewestLevelAdvancesLevelUnlock) {
    struct Case {
        // Winning 5 again with 9 unlocked changes nothing; winning 9, the newest level, gives 10.
        int unlockBefore, won, unlockAfter;
    } cases[] = {{9, 5, 9}, {9, 9, 10}, {1, 1, 2}};
    for (const auto& c : cases) {
        unlock.set(c.unlockBefore);
        campaign().SetLevel(c.won);
        int closed = 0;
        campaign().ShowVictory([&] { ++closed; });
        EXPECT_EQ(unlock.get(), c.unlockAfter);
        // Frames pass before the count is checked, so the callback may come late. It refers to the
        // local counter, so it has to run before this iteration ends.
        frames(0.1f);
        EXPECT_EQ(closed, 1);
    }
    EXPECT_EQ(std::count(events.events.begin(), events.events.end(), "property 10"), 1);
}

// Another writer (a second game, `tubes store set`) moved the stored progress while this one
// played: a win writes the larger of the stored value and the level after the one won.
TEST_F(CampaignTest, AWinNeverLowersProgressAnotherWriterStored) {
    struct Case {
        const char* name;
        // In the second case the win of 4 would write 5, but the store already holds 7, so 7
        // stays. In the last, 10 beats the stored 2.
        int cached, storedMeanwhile, won, stored;
    } cases[] = {
        {"the tool raised it during play", 3, 50, 3, 50},
        {"another game won two levels", 4, 7, 4, 7},
        {"nobody else wrote", 5, 5, 5, 6},
        {"someone lowered it", 9, 2, 9, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelUnlock mine(store);
        mine.set(c.cached);
        // Written past `mine`, which still answers with its cached value. The won level equals
        // that value, so the win counts as one of the newest level.
        store.setInt(kLevelUnlockKey, c.storedMeanwhile);
        CampaignMode mode(events, store, mine, texts, victory, CampaignHooks{});
        mode.SetLevel(c.won);
        mode.ShowVictory([] {});
        EXPECT_EQ(store.getInt(kLevelUnlockKey), c.stored);
        EXPECT_EQ(mine.get(), c.stored) << "the cache follows what was written";
        frames(0.1f);
    }
}

TEST_F(CampaignTest, FirstStartPlaysTheTutorialAndWinsInTwoPoursThenLevelTwo) {
    // Tubes read from bottom to top, with dashes for free places. Tube 0 has 11 above 22, so its
    // top pair goes to tube 1 first and the remaining 22 then goes to tube 2.
    texts.texts = {{1, "2211;11--;22--"}, {2, "12;21;;"}};
    ASSERT_TRUE(table.ContinueCampaign());
    EXPECT_EQ(table.GetCurrentLevel(), 1);
    EXPECT_TRUE(table.GetCurrentMode().IsFirstTutorialLevel());
    EXPECT_EQ(scene.tutorialHand, 0);
    manager.OnTubeTapped(2);  // only tube 0 lifts
    EXPECT_EQ(manager.selected(), -1);
    manager.OnTubeTapped(0);
    manager.OnTubeTapped(1);
    // Gives the first pour time to play out before tube 0 is tapped again.
    frames(3.0f);
    manager.OnTubeTapped(0);
    manager.OnTubeTapped(2);
    EXPECT_EQ(manager.history().size(), 2u);
    frames(6.0f);
    EXPECT_EQ(unlock.get(), 2);
    EXPECT_EQ(table.GetCurrentLevel(), 2);
    // "12;21;;" makes four tubes: the two empty entries at the end count as empty tubes.
    EXPECT_EQ(manager.board().size(), 4);
    EXPECT_EQ(manager.AutoHintDelay(), 10.0f);  // level 2 carries an automatic hint
    // The new unlock is reported before the next level starts, and "start 2" appears without any
    // further call from the test.
    EXPECT_EQ((std::vector<std::string>{"start 1", "win 1", "warehouse 1 0 Campaign 1",
                                        "property 2", "start 2"}),
              events.events);
}

TEST_F(CampaignTest, AutoplayThroughTheTapPathRaisesLevelUnlock) {
    texts.texts = {{1, "2211;11--;22--"},
                   {2, "12;21;;"},
                   {3, "1122;2211;----;----"},
                   {4, "123;231;312;---;---"},
                   {5, "1212;2121;3434;4343;----;----"}};
    ASSERT_TRUE(table.ContinueCampaign());
    autoplayUntil(6);
    // The loop stops as soon as the unlock reads 6; the extra time lets the table move on to level
    // 6 before it is checked.
    frames(2.0f);
    EXPECT_EQ(store.getInt(kLevelUnlockKey), 6);
    EXPECT_EQ(table.GetCurrentLevel(), 6);  // past the files: Level/(6 mod 95 + 405), missing here
    // rfind with position 0 matches at the start of the string alone, so this counts the win
    // entries, one for each of levels 1 to 5.
    EXPECT_EQ(std::count_if(events.events.begin(), events.events.end(),
                            [](const std::string& e) { return e.rfind("win ", 0) == 0; }),
              5);
}

TEST_F(CampaignTest, SkipBlocksTheButtonsAtOnceThenWinsLikeAPour) {
    texts.texts = {{3, "12;21;;"}, {4, "1-;1-"}};
    unlock.set(3);
    ASSERT_TRUE(table.PlayCampaignLevel(3));
    play::CountedPowerUpStock stock(1);
    play::PlayShortcuts keys(manager, stock);
    keys.SetSkipAction([this] { table.SkipLevel(); });
    EXPECT_TRUE(keys.OnKey('s', false));
    EXPECT_TRUE(screen.blocked);
    // During the second before the victory nothing may rebuild the level.
    EXPECT_FALSE(keys.OnKey('r', false));
    EXPECT_FALSE(keys.OnKey('s', false));
    EXPECT_FALSE(table.SkipLevel());
    // Just past the one-second wait, so the victory has run and level 4 has started with the
    // buttons free again.
    frames(1.1f);
    EXPECT_EQ(unlock.get(), 4);
    EXPECT_EQ(table.GetCurrentLevel(), 4);
    EXPECT_FALSE(screen.blocked);
    // After "skip 3" come the same entries, in the same order, as for a level won by pouring.
    EXPECT_EQ((std::vector<std::string>{"start 3", "skip 3", "win 3", "warehouse 3 0 Campaign 1",
                                        "property 4", "start 4"}),
              events.events);
}

TEST_F(CampaignTest, RestartReportsTheReplay) {
    texts.texts = {{3, "12;21;;"}};
    ASSERT_TRUE(table.PlayCampaignLevel(3));
    manager.OnTubeTapped(0);
    manager.OnTubeTapped(2);
    frames(3.0f);
    manager.Restart();
    // The restart adds "replay 3 1" after the single pour, then a warehouse entry whose last
    // number is 0 because the level was not passed. No new start entry follows.
    EXPECT_EQ(events.events.back(), "warehouse 3 0 Campaign 0");
    EXPECT_EQ(events.events[events.events.size() - 2], "replay 3 1");
}

TEST_F(CampaignTest, StartAtLevelRaisesLevelUnlock) {
    texts.texts = {{8, "12;21;;"}};
    EXPECT_TRUE(table.StartAtLevel(8));
    EXPECT_EQ(unlock.get(), 8);
    // Level 0 is refused, and the refusal leaves level 8 in place.
    EXPECT_FALSE(table.StartAtLevel(0));
    EXPECT_EQ(table.GetCurrentLevel(), 8);
}

struct DailyStub : GameMode {
    using GameMode::GameMode;
    Mode GetMode() const override { return Mode::DailyChallenege; }
    std::string GetLevelText(int) override { return "12;21;;"; }
    bool IsSpecialLevel() const override { return true; }
};

TEST_F(CampaignTest, ModeObjectsAreKeptAndOnlyTheCampaignHasAutomaticHints) {
    int made = 0;
    table.Register(Mode::DailyChallenege, [&] {
        ++made;
        return std::make_unique<DailyStub>(events);
    });
    texts.texts = {{2, "12;21;;"}};
    ASSERT_TRUE(table.PlayCampaignLevel(2));
    EXPECT_EQ(manager.AutoHintDelay(), 10.0f);
    DailyChallengeData daily(store);
    // Seventeen completed days make 17 the level the table reports for the daily mode further
    // down.
    for (int day = 1; day <= 17; ++day) daily.CompleteDay(day, 5, 2024);
    table.SetDailyChallengeData(&daily);
    ASSERT_TRUE(table.PlayDailyChallenge());
    // -1 means no automatic hint, although this level has the same text as campaign level 2, which
    // had one.
    EXPECT_EQ(manager.AutoHintDelay(), -1.0f);
    EXPECT_TRUE(table.IsSpecialLevel());
    EXPECT_FALSE(table.IsChallengeMode());
    ASSERT_TRUE(table.PlayCampaignLevel(2));
    ASSERT_TRUE(table.SelectMode(Mode::DailyChallenege));
    EXPECT_EQ(table.GetCurrentLevel(), 17);
    // The daily mode was entered twice with the campaign in between, yet its factory ran once: the
    // table reuses the object.
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(table.PlayChallengeHard(3));  // not registered
}

}  // namespace
}  // namespace tt::modes::test

namespace tt::modes::test {
namespace {

// As a new player: the shipped levels 1 to 5, played by the autoplay through the tap path.
TEST(ShippedCampaignTest, AutoplayWinsTheFirstFiveLevels) {
    std::filesystem::path folder = std::filesystem::path(TT_SOURCE_DIR) / "resources";
    // Level 5 is the last one this test has to win; without its file the test is skipped, not
    // failed.
    if (!std::filesystem::exists(folder / "Level" / "5.txt"))
        GTEST_SKIP() << "no shipped levels yet";
    platform::Resources resources(folder);
    ResourceLevelTexts shipped(resources);
    platform::MemoryStore store;
    sdk::DelayRoutines delays;
    FakeScene scene{delays};
    EventLog events;
    LevelUnlock unlock{store};
    play::GamePlayManager manager{store, delays, scene};
    VictoryFlowRelay victory;
    ModeTable table{manager, unlock, events};
    table.Register(Mode::Campaign, [&] {
        return std::make_unique<CampaignMode>(events, store, unlock, shipped, victory);
    });
    victory.SetWithoutScreens([&](int played) { table.PlayNextCampaignLevel(played); });

    ASSERT_TRUE(table.ContinueCampaign());
    EXPECT_TRUE(table.GetCurrentMode().IsFirstTutorialLevel());
    play::AutoPlayer player(manager);
    const float frame = 1.0f / 60.0f;
    // The bound is 54000 frames, fifteen simulated minutes. Each pass keeps the frame order of the
    // fixture: delays, manager, end of frame.
    for (int i = 0; i < 60 * 900 && unlock.get() < 6; ++i) {
        player.Step();
        delays.Tick(frame, frame);
        manager.Update(frame, frame);
        delays.EndOfFrame();
    }
    EXPECT_EQ(store.getInt(kLevelUnlockKey), 6);
    EXPECT_FALSE(player.gaveUp());
}

}  // namespace
}  // namespace tt::modes::test
