/*
 * Tests what the player earns by progressing: chest and card targets, reward boxes read from CSV
 * tables, skin and theme unlocks, gift box levels, and the offline, rating and store page hooks. A
 * test writes tables and store values first and then asks data() for the manager, which keeps some
 * of what it has read for the rest of the run. Where a table has to change in mid-test, TearDown()
 * is called before data() is used again. Plain counters and level settings can be changed in the
 * store between calls.
 */
#include <gtest/gtest.h>

#include "economy/RewardTables.h"
#include "platform/foundation/links/LinkOpener.h"
#include "RewardsFixture.h"

namespace tt::economy::test {
namespace {

using R = TypeResource;

// Adds nothing to the fixture; it gives these tests their own suite name.
class ProgressionRewardsTest : public RewardsFixture {};

TEST_F(ProgressionRewardsTest, ChestTargetsStepThroughTheListAndRepeatTheLast) {
    store.setText("REMOVE_LIST_MAX_PROGRESSION_CHESS", "8,10");
    DataManager& d = data();
    EXPECT_EQ(d.GetCurrentMaxProgressionChest(), 8);
    d.AddIndexMaxProgressionChest();
    EXPECT_EQ(d.GetCurrentMaxProgressionChest(), 10);
    d.AddIndexMaxProgressionChest();
    d.AddIndexMaxProgressionChest();
    // Three steps were made, but the index stops at 1, the last entry of a two-entry list.
    EXPECT_EQ(d.currentIndexListMaxProgressionChest(), 1);
    EXPECT_EQ(d.GetCurrentMaxProgressionChest(), 10);
    // Sets the progress one win short of the current target: 10 - 1 = 9.
    d.FaceChestProgress();
    EXPECT_EQ(store.getInt("numberProcessChestWin"), 9);
}

TEST_F(ProgressionRewardsTest, EditedTargetIndexIsClampedIntoTheList) {
    store.setText("REMOVE_LIST_MAX_PROGRESSION_CARD", "3,4");
    struct Case {
        int stored;
        int target;
        int afterStep;
    };
    // A stored -5 acts as index 0, giving target 3 and stepping to 1; a stored 7 acts as the last
    // index, giving target 4 and staying at 1 after the step.
    for (Case c : {Case{-5, 3, 1}, Case{7, 4, 1}, Case{0, 3, 1}}) {
        store.setInt("currentIndexListMaxProgressionCard", c.stored);
        EXPECT_EQ(data().GetCurrentMaxProgressionCard(), c.target) << c.stored;
        data().AddIndexMaxProgressionCard();
        EXPECT_EQ(store.getInt("currentIndexListMaxProgressionCard"), c.afterStep) << c.stored;
    }
    data().FaceCardProgress();
    // The index is now 1, so the target is 4 and the saved progress 3; card progress is kept under
    // this key.
    EXPECT_EQ(store.getInt("JIG_SAW"), 3);
}

TEST_F(ProgressionRewardsTest, ChestsCycleThroughTheTableInFileOrder) {
    table("DataRewardChestWin", "n,r\n1,Coin:100\n2,Hint:1|Undo:2\n3,Drain:1\n");
    // Amount of the first item in the box given at each open count. The box is picked by count %
    // 3, so counts 3 and 4 return to the first and second box.
    const std::vector<int> firstItemAmount = {100, 1, 1, 100, 1};
    for (int count = 0; count < 5; ++count) {
        data().countOpenRewardChest(count);
        auto chest = data().GetCurrentIndexRewardChest();
        ASSERT_TRUE(chest);
        EXPECT_EQ(chest->numberChest, count % 3 + 1);
        EXPECT_EQ(chest->dataResources.front().number, firstItemAmount[count]);
    }
    EXPECT_TRUE(log.contains("countOpenRewardChest 4"));
}

TEST_F(ProgressionRewardsTest, BoxVariantsAndEmptyTables) {
    struct Case {
        const char* name;
        int variantId;
        const char* variant;  // null: no variant file
        const char* plain;    // null: no plain file
        int expectedChest;    // numberChest of the first box, 0 for none
    };
    // Box numbers 7 and 1 show which file answered. A variant is used only if its id is not 0, its
    // file exists and it holds a box; otherwise the plain file is read, and if that has no box
    // either, nothing is given and a message is logged.
    const Case cases[] = {
        {"variant used", 2, "h\n7,Coin:5\n", "h\n1,Coin:5\n", 7},
        {"missing variant", 3, nullptr, "h\n1,Coin:5\n", 1},
        {"variant without a box", 2, "header only\n", "h\n1,Coin:5\n", 1},
        {"id 0 reads the plain file", 0, "h\n7,Coin:5\n", "h\n1,Coin:5\n", 1},
        {"empty plain table", 0, nullptr, "header only", 0},
        {"no table at all", 0, nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Together with removing the folder this clears the previous row's tables, so they cannot
        // answer for this one.
        TearDown();
        std::filesystem::remove_all(dir / "CSV");
        if (c.plain) table("DataRewardChestWin", c.plain);
        // A variant file is named after the plain one plus a blank and the id, such as
        // "DataRewardChestWin 2".
        if (c.variant) table("DataRewardChestWin " + std::to_string(c.variantId), c.variant);
        store.setInt("CSV_CHEST_WIN_ID", c.variantId);
        auto chest = data().GetCurrentIndexRewardChest();
        if (c.expectedChest == 0) {
            EXPECT_FALSE(chest);
            EXPECT_TRUE(log.contains("CSV/DataRewardChestWin: no box to give"));
        } else {
            ASSERT_TRUE(chest);
            EXPECT_EQ(chest->numberChest, c.expectedChest);
        }
    }
}

TEST_F(ProgressionRewardsTest, CardModeReadsTheLegacyChests) {
    table("DataRewardChestWin", "h\n1,Coin:5\n");
    table("DataRewardChestLegacy", "h\n9,Hint:3\n");
    // Has to be set before the first chest is asked for, since that read fixes the mode.
    store.setInt("USE_CARD_LEGACY", 1);
    auto chest = data().GetCurrentIndexRewardChest();
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->numberChest, 9);
    // The mode is taken at the first read, for the rest of the run.
    store.setInt("USE_CARD_LEGACY", 0);
    EXPECT_EQ(data().GetCurrentIndexRewardChest()->numberChest, 9);
}

TEST_F(ProgressionRewardsTest, BoxLineRules) {
    auto boxes = ParseRewardBoxes(" header \r\n"
                                  "1, Coin:100 | Hint: 2 \r\n"
                                  "\r\n"
                                  "2,Addtube:1|AddTube:2|Coin :5|Gem:3|oops|\r\n"
                                  "3,Coin:-100|Undo:0|Drain:x|Undo:1\n"
                                  "4,Coin:1,extra\n"
                                  "x,Coin:1\n"
                                  "5\n",
                                  "test");
    // The result can contain boxes with number 0 and no items, as the last two do, so a box's item
    // list may be empty.
    const std::vector<DataGiftBox> expected = {
        {1, {{R::Coin, 100}, {R::Hint, 2}}},
        // a blank before the colon names no resource; an item without two parts grants nothing
        {2, {{R::AddTube, 1}, {R::AddTube, 2}, {R::None, 5}, {R::None, 3}, {R::None, 0}}},
        // amounts that would take away, or give nothing, are dropped
        {3, {{R::Undo, 1}}},
        {0, {}},
        {0, {}},
    };
    EXPECT_EQ(boxes, expected);
    EXPECT_TRUE(log.contains("'Coin:-100' has no positive amount"));
    EXPECT_TRUE(log.contains("'x,Coin:1' has no chest number"));
    // The power-up is derived from the item's resource, so coins give None.
    EXPECT_EQ(boxes[0].dataResources[1].typeBuff(), TypeBuff::Hint);
    EXPECT_EQ(boxes[0].dataResources[0].typeBuff(), TypeBuff::None);
}

TEST_F(ProgressionRewardsTest, UnlockFileRules) {
    // Blanks are ignored even inside "Skin_ 8". The first row for an id wins: Skin_4 stays at
    // level 5 despite the later 3. Rows with a bad level, an unknown kind or an extra column add
    // nothing.
    auto tables = ParseUnlockProgress("Level,Item\r\n"
                                      "5,Skin_4\r\n"
                                      "10, Skin_ 8 \r\n"
                                      "10,Skin_9\n"
                                      "3,Skin_4\n"
                                      "7,Theme_2\n"
                                      "7,Theme_2\n"
                                      "x,Skin_5\n"
                                      "8,Hat_1\n"
                                      "8,Skin_1,extra\n"
                                      "\n");
    // Pairs are id, then level; two skins may share a level, as 8 and 9 do.
    const std::vector<std::pair<int, int>> skins = {{4, 5}, {8, 10}, {9, 10}};
    const std::vector<std::pair<int, int>> themes = {{2, 7}};
    EXPECT_EQ(tables.skins.entries(), skins);
    EXPECT_EQ(tables.themes.entries(), themes);
    EXPECT_TRUE(log.contains("Dupple skin4"));
    EXPECT_TRUE(log.contains("Dupple theme2"));
    EXPECT_TRUE(log.contains("x,Skin_5"));
    EXPECT_TRUE(log.contains("8,Hat_1"));
}

TEST_F(ProgressionRewardsTest, UnlockVariantFallsBackToThePlainFile) {
    table("UnlockProgress", "h\n5,Skin_4\n");
    table("UnlockProgress 2", "h\n6,Skin_7\n");
    store.setInt("CSV_UNLOCK_ID", 2);
    EXPECT_NE(data().levelSkinUnlock().find(7), nullptr);
    // Needed because the table of variant 2 has already been read; variant 3 has no file, so the
    // plain one with skin 4 is used.
    TearDown();
    store.setInt("CSV_UNLOCK_ID", 3);
    EXPECT_NE(data().levelSkinUnlock().find(4), nullptr);
}

TEST_F(ProgressionRewardsTest, NextSkinToUnlockByLevel) {
    table("UnlockProgress", "h\n5,Skin_4\n10,Skin_8\n10,Skin_9\n");
    DataManager& d = data();
    // The step holds the last unlock level passed, the next one, and the id waiting there. At
    // level 7 that is 5, 10 and skin 8, the first of the two at level 10.
    EXPECT_EQ(d.GetDataUnlockSkinByLevel(7), (UnlockStep{5, 10, 8}));
    store.setText("KEY_DATA_ID_SKIN_OWN", ",0,8,");
    catalogue();  // the catalogue tells which are owned
    // Skin 8 is now owned, so the other skin at level 10 takes its place.
    EXPECT_EQ(d.GetDataUnlockSkinByLevel(7), (UnlockStep{5, 10, 9}));
    // Past the last row there is no next step, shown by level 0 and id -1.
    EXPECT_EQ(d.GetDataUnlockSkinByLevel(11), (UnlockStep{10, 0, -1}));
    EXPECT_EQ(d.GetDataUnlockSkinByLevel(1), (UnlockStep{0, 5, 4}));
    EXPECT_EQ(d.GetDataUnlockThemeByLevel(1), (UnlockStep{0, 0, -1}));
}

TEST_F(ProgressionRewardsTest, FreeUnlockRules) {
    struct Case {
        int video, freeSkin, freeTheme, level;
        bool skinFree, themeFree;
    };
    // With VIDEO_GET_SKIN at 0 everything is free. At 1 an item is free up to and including its
    // own level limit: with 10 for skins, level 10 is free and 11 is not. A limit of 0 therefore
    // frees nothing.
    const Case cases[] = {
        {1, 0, 0, 1, false, false},  {1, 0, 0, 500, false, false}, {0, 0, 0, 500, true, true},
        {1, 10, 3, 10, true, false}, {1, 10, 3, 11, false, false}, {1, 10, 3, 3, true, true},
    };
    for (const Case& c : cases) {
        store.setInt("VIDEO_GET_SKIN", c.video);
        store.setInt("LEVEL_UNLOCK_SKIN_FREE", c.freeSkin);
        store.setInt("LEVEL_UNLOCK_THEME_FREE", c.freeTheme);
        EXPECT_EQ(data().IsUnlockSkinFreeByLevel(c.level), c.skinFree) << c.level;
        EXPECT_EQ(data().IsUnlockThemeFreeByLevel(c.level), c.themeFree) << c.level;
    }
    // The Max forms take the campaign progress as the level.
    store.setInt("LEVEL_UNLOCK", 3);
    // Relies on the settings left by the last row above, 10 for skins and 3 for themes: progress 3
    // is within both, while 4 is within the skin limit only.
    EXPECT_TRUE(data().IsUnlockThemeFreeByLevelMax());
    store.setInt("LEVEL_UNLOCK", 4);
    EXPECT_FALSE(data().IsUnlockThemeFreeByLevelMax());
    EXPECT_TRUE(data().IsUnlockSkinFreeByLevelMax());
}

TEST_F(ProgressionRewardsTest, GiftBoxLevels) {
    struct Case {
        int first, delta;
        std::vector<int> offered, notOffered;
    };
    // Offers start at the first level and repeat every delta levels: 6, 9, 12 and so on. With a
    // step of 0 there is no repeat, so level 6 is the only one.
    const Case cases[] = {
        {6, 3, {6, 9, 12, 15}, {1, 5, 7, 8, 10}},
        {6, 0, {6}, {5, 7, 9, 12}},
        {6, -2, {6}, {4, 8}},  // an edited negative step reads as 0
    };
    for (const Case& c : cases) {
        store.setInt("LEVEL_SHOW_GIFT_BOX", c.first);
        store.setInt("DELTA_LEVEL_SHOW_GIFT_BOX", c.delta);
        for (int level : c.offered) EXPECT_TRUE(data().IsShowGiftBox(level)) << level;
        for (int level : c.notOffered) EXPECT_FALSE(data().IsShowGiftBox(level)) << level;
    }
}

TEST_F(ProgressionRewardsTest, GiftBoxesCycleAndAnEmptyTableOffersNone) {
    EXPECT_FALSE(data().GetGiftBoxToOpen());
    // The call above has already found no table, so a fresh start is needed for the one written
    // next.
    TearDown();
    table("DataRewardChestGamePlay", "h\n1,Coin:50\n2,Hint:1\n");
    // With two boxes, 3 % 2 = 1 picks the second.
    store.setInt("numberGiftBoxOpen", 3);
    EXPECT_EQ(data().GetGiftBoxToOpen()->numberChest, 2);
    // In C++ -1 % 2 is -1, which is no valid index; the count has to wrap to 1, again the second
    // box.
    store.setInt("numberGiftBoxOpen", -1);
    EXPECT_EQ(data().GetGiftBoxToOpen()->numberChest, 2);
}

TEST_F(ProgressionRewardsTest, OfflineWinRatingAndStorePage) {
    bool online = false;
    int rateOpened = 0;
    std::vector<std::string> order;
    platform::RecordingLinkOpener links;
    ProgressionHooks hooks;
    hooks.resources = &resources;
    hooks.networkReachable = [&] { return online; };
    hooks.openRatePanel = [&] { ++rateOpened; };
    // The pause flag must be set before the link opens; finding no opened link inside the hook
    // proves that order.
    hooks.markPauseByStoreLink = [&] {
        order.push_back("flag");
        EXPECT_TRUE(links.opened().empty());
    };
    hooks.links = &links;
    data().SetProgressionHooks(hooks);

    // A win counts as offline only above this level and without a network: 10 is not above 10, 11
    // is.
    store.setInt("LEVEL_CHECK_INTERNET_WIN", 10);
    store.setInt("LEVEL_UNLOCK", 10);
    EXPECT_FALSE(data().IsOffLineWin());
    store.setInt("LEVEL_UNLOCK", 11);
    EXPECT_TRUE(data().IsOffLineWin());
    // The hook reads this variable by reference, so the manager sees the change at its next call.
    online = true;
    EXPECT_FALSE(data().IsOffLineWin());

    // With the built-in list 5,20,60,100 only levels 5 and 20 open the panel.
    for (int level : {4, 5, 6, 20}) data().ShowRatePanel(level);
    EXPECT_EQ(rateOpened, 2);

    store.setText("APP_PACKAGE_ID", "com.example.tubes");
    EXPECT_TRUE(data().GoToStore());
    EXPECT_EQ(order, std::vector<std::string>{"flag"});
    ASSERT_EQ(links.opened().size(), 1u);
    // Compares only the part with the package id taken from the store, not the whole link.
    EXPECT_NE(links.opened()[0].find("details?id=com.example.tubes"), std::string::npos);
}

}  // namespace
}  // namespace tt::economy::test
