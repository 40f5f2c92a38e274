/*
 * Exercises the skin and theme catalogue: how its tables are parsed and ordered, how owned and
 * unlocked ids are kept as text in the store, and which state and picture an item gets. SetUp()
 * writes small tables, a test then sets switches in the store and asks the catalogue, and the
 * results are checked through its getters or as raw store text.
 */
#include <gtest/gtest.h>

#include "economy/RewardTables.h"
#include "RewardsFixture.h"
#include "sdk/game/GameSignals.h"

namespace tt::economy::test {
namespace {

using S = TypeOfState;

class SkinThemeCatalogueTest : public RewardsFixture {
protected:
    void SetUp() override {
        // Skins 4 and 7 share card 2 on purpose, for the card mode test. The theme table has its
        // columns the other way round, so theme 2 is on card 1. UnlockProgress ties a level to
        // each item: 10 to skin 4, 30 to skin 7.
        table("DataSkinTube", "ID,Card\n1,0\n4,2\n7,2\n");
        table("DataThemeUI", "Card,ID\n0,1\n1,2\n");
        table("UnlockProgress", "h\n1,Skin_1\n10,Skin_4\n30,Skin_7\n1,Theme_1\n10,Theme_2\n");
    }
};

TEST_F(SkinThemeCatalogueTest, FreshStoreOwnsSkinOneAndThemeOne) {
    Skin_Theme_Data& c = catalogue();
    // Each id has a comma on both sides, and a new list starts with the entry 0, which therefore
    // counts as owned too.
    EXPECT_EQ(store.getText("KEY_DATA_ID_SKIN_OWN"), ",0,1,");
    EXPECT_EQ(store.getText("KEY_DATA_ID_THEME_OWN"), ",0,1,");
    EXPECT_EQ(c.GetStatByID(1), S::Selected);
    EXPECT_EQ(c.GetStatThemeByID(1), S::Selected);
    EXPECT_TRUE(c.CheckOwnSkinKeyTube(0));
    EXPECT_EQ(c.GetCurrentSkinEquip(), 1);
    EXPECT_EQ(c.GetCurrentThemeSelected(), 1);
}

TEST_F(SkinThemeCatalogueTest, IdListsAppendAndMatchWholeIds) {
    Skin_Theme_Data& c = catalogue();
    c.ClaimSkinTube(5, true);
    c.ClaimSkinTube(12, false);
    // Id 12 has now been claimed with both flags, yet the list must hold it once.
    c.ClaimSkinTube(12, true);
    EXPECT_EQ(store.getText("KEY_DATA_ID_SKIN_OWN"), ",0,1,5,12,");
    store.setText("KEY_DATA_ID_SKIN_OWN", ",0,1,12,");
    EXPECT_TRUE(c.CheckOwnSkinKeyTube(1));
    // The digit 2 occurs inside 12, but a match needs the whole entry ",2,".
    EXPECT_FALSE(c.CheckOwnSkinKeyTube(2));
    EXPECT_TRUE(c.CheckOwnSkinKeyTube(12));
    // An edited list that lost its closing comma does not glue the next id on.
    EXPECT_EQ(idlist::Append(",0,1", 5), ",0,1,5,");
    EXPECT_EQ(idlist::Append("", 5), ",0,5,");
}

TEST_F(SkinThemeCatalogueTest, CatalogueFileRules) {
    auto list = ParseCatalogue("Name, ID ,Card\r\n"
                               "glass,3,2,extra,cells\r\n"
                               "\r\n"
                               "oak,x,1\r\n"
                               "birch,5,\r\n"
                               "ash,6\r\n"
                               "elm,2,1\n",
                               "CSV/DataSkinTube");
    const std::vector<DataUnlockLevel> expected = {{6, 0}, {2, 1}, {3, 2}};
    EXPECT_EQ(list, expected);
    EXPECT_TRUE(log.contains("CSV/DataSkinTube: line 4"));
    EXPECT_TRUE(log.contains("CSV/DataSkinTube: line 5"));
}

TEST_F(SkinThemeCatalogueTest, SortKeepsTheGamesExchangeOrder) {
    std::vector<DataUnlockLevel> rows = {{10, 1}, {11, 0}, {12, 1}, {13, 0}};
    SortLevelUnlock(rows);
    // Ties do not keep their order. Swapping whenever a later card is strictly smaller turns
    // 10,11,12,13 into 11,10,12,13 and then 11,13,12,10, so 12 ends up before 10. A stable sort
    // would fail here.
    const std::vector<DataUnlockLevel> expected = {{11, 0}, {13, 0}, {12, 1}, {10, 1}};
    EXPECT_EQ(rows, expected);
}

TEST_F(SkinThemeCatalogueTest, CatalogueVariants) {
    table("DataSkinTube 2", "ID,Card\n9,1\n");
    struct Case {
        int cardId;
        int firstId;
    };
    // Card id 2 has a table of its own, whose first id is 9. 3 has no such file, and 0 and -1 name
    // no variant, so these use the plain table.
    for (Case c : {Case{2, 9}, Case{3, 1}, Case{0, 1}, Case{-1, 1}}) {
        store.setInt("CSV_CARD_ID", c.cardId);
        // Drops the loaded catalogue, so the call below reads the tables under the new card id.
        TearDown();
        EXPECT_EQ(catalogue().dataSkinTube.front().id, c.firstId) << c.cardId;
    }
    // Writing the variant reloads at once, and leaves ownership alone.
    catalogue().ClaimSkinTube(4, true);
    catalogue().CSV_CARD_ID(2);
    EXPECT_EQ(catalogue().dataSkinTube.size(), 1u);
    EXPECT_EQ(store.getInt("CSV_CARD_ID"), 2);
    // Skin 4 is not in the variant table, which holds only 9, but it was claimed before the
    // switch.
    EXPECT_TRUE(catalogue().CheckOwnSkinKeyTube(4));
}

TEST_F(SkinThemeCatalogueTest, LevelModeStates) {
    struct Case {
        const char* name;
        int video, levelUnlock, id;
        S state;
    };
    // The level must be greater than the one in the table: for skin 4, 11 passes 10 but 10 does
    // not. Once passed, the video switch decides between Unlock and Own.
    const Case cases[] = {
        {"unlocked, needs a video", 1, 11, 4, S::Unlock},
        {"unlocked and free", 0, 11, 4, S::Own},
        {"level equal to progress", 0, 10, 4, S::Lock},
        {"far ahead", 1, 12, 7, S::Lock},
        {"not in the unlock table", 0, 99, 5, S::Lock},
    };
    for (const Case& c : cases) {
        // The catalogue is not rebuilt between cases, so it has to pick up both values from the
        // store at the time of the call.
        store.setInt("VIDEO_GET_SKIN", c.video);
        store.setInt("LEVEL_UNLOCK", c.levelUnlock);
        EXPECT_EQ(catalogue().GetStatByID(c.id), c.state) << c.name;
    }
    // Owned through the free rule without a write.
    EXPECT_EQ(store.getText("KEY_DATA_ID_SKIN_OWN"), ",0,1,");
}

TEST_F(SkinThemeCatalogueTest, FreeItemsStayOwnedOnceClaimedOrInUse) {
    store.setInt("VIDEO_GET_SKIN", 0);
    store.setInt("LEVEL_UNLOCK", 11);
    Skin_Theme_Data& c = catalogue();
    // Putting a free skin on has to record it as owned, just as the claim does for the theme.
    c.SetCurrentSkinEquip(4);
    c.ClaimThemeByID(2, true);
    // A later remote change makes the items paid again: what the player has stays theirs.
    store.setInt("VIDEO_GET_SKIN", 1);
    EXPECT_TRUE(c.CheckOwnSkinTube(4));
    EXPECT_TRUE(c.CheckOwnThemeByID(2));
    // Takes skin 4 off, as a skin in use would report Selected instead of Own.
    c.SetCurrentSkinEquip(1);
    EXPECT_EQ(c.GetStatByID(4), S::Own);
}

TEST_F(SkinThemeCatalogueTest, CardModeUnlocksByCardNumber) {
    store.setInt("USE_CARD_LEGACY", 1);
    // Above every level in the table, so a Lock below can only come from card mode.
    store.setInt("LEVEL_UNLOCK", 99);
    Skin_Theme_Data& c = catalogue();
    EXPECT_EQ(c.GetStatByID(4), S::Lock);  // no level unlocks in card mode
    EXPECT_EQ(c.GetIDSkinTubeUnlock(2), 4);
    // Skin 7 has card 2 as well, but asking again does not move on to it: the answer is -1 and 7
    // stays locked.
    EXPECT_EQ(c.GetIDSkinTubeUnlock(2), -1);
    EXPECT_EQ(c.GetStatByID(4), S::Unlock);
    EXPECT_EQ(c.GetStatByID(7), S::Lock);
    EXPECT_EQ(store.getText("KEY_DATA_ID_SKIN_UNLOCK"), ",0,4,");

    // The default "absent" tells a key that was never written from one with empty text, so a write
    // for an unknown card would show.
    const std::string themesBefore = store.getText("KEY_DATA_ID_THEME_UNLOCK", "absent");
    EXPECT_EQ(c.GetIDThemeUnlock(5), -1);
    EXPECT_EQ(store.getText("KEY_DATA_ID_THEME_UNLOCK", "absent"), themesBefore);
    EXPECT_EQ(c.GetIDThemeUnlock(1), 2);
}

TEST_F(SkinThemeCatalogueTest, ThemeChangedFiresBeforeTheIdIsStored) {
    Skin_Theme_Data& c = catalogue();
    std::vector<std::pair<int, int>> heard;  // id given, id stored at that moment
    auto subscription = sdk::GameSignals::ThemeChanged().Subscribe(
        [&](int id) { heard.emplace_back(id, c.GetCurrentThemeSelected()); });
    c.SetCurrentThemeSelected(2);
    c.SetCurrentThemeSelected(2);
    // The listener gets the new id while the getter still gives the old one, hence {2, 1}.
    // Choosing the same theme again fires again, now with 2 already stored.
    const std::vector<std::pair<int, int>> expected = {{2, 1}, {2, 2}};
    EXPECT_EQ(heard, expected);
    EXPECT_TRUE(c.CheckOwnThemeKeyByID(2));
}

TEST_F(SkinThemeCatalogueTest, ThemePicturesAndTheirFallbacks) {
    write(dir / "Theme" / "bg1_A.svg", "<svg/>");
    write(dir / "Theme" / "bg1_B.svg", "<svg/>");
    write(dir / "Theme" / "bg2.svg", "<svg/>");
    write(dir / "ThemeGamePlay" / "bg1.svg", "<svg/>");
    Skin_Theme_Data& c = catalogue();
    EXPECT_EQ(c.LoadThemeByID(1)->filename(), "bg1_A.svg");
    store.setInt("REMOVE_AB_TEST_BG_DEFAULT", 1);
    EXPECT_EQ(c.LoadThemeByID(1)->filename(), "bg1_B.svg");
    EXPECT_EQ(c.LoadThemeGamePlayByID(1)->parent_path().filename(), "ThemeGamePlay");
    // Theme 2 has no picture in ThemeGamePlay, so the one in Theme is used.
    EXPECT_EQ(c.LoadThemeGamePlayByID(2)->parent_path().filename(), "Theme");
    EXPECT_FALSE(c.LoadThemeGamePlayByID(3));
    EXPECT_FALSE(c.LoadThemeGamePlayByID(3));
    int missing = 0;
    for (const auto& line : log.lines) missing += line.find("Theme/bg3") != std::string::npos;
    // Both failed loads of theme 3 together may log its missing picture only once.
    EXPECT_EQ(missing, 1);
}

}  // namespace
}  // namespace tt::economy::test
