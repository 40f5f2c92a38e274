/*
 * Checks how DataManager resolves its settings: built-in values when the store is empty, stored
 * values over them, cached copies, comma lists and the reload on a signal. Two tables of getter
 * pointers drive the first two tests, which compare the manager's answers and its own settings
 * lists with the same rows. The remaining tests write through the setters or directly into the
 * store and read back. The moment of the write matters, because the lists are parsed when a
 * manager is built and again when the load signal fires, not when their text changes.
 */
#include <set>

#include <gtest/gtest.h>

#include "economy/DataManager.h"
#include "platform/foundation/store/MemoryStore.h"
#include "platform/foundation/store/SqliteStore.h"
#include "support/TempDir.h"

namespace tt::economy {
namespace {

using platform::MemoryStore;

// Every setting with its built-in value and whether the remote configuration writes it, as the
// game's design tables give them.
struct IntRow {
    std::string_view key;
    // Points at the const overload without arguments; the member type picks it from the setter of
    // the same name, which takes the new value.
    int (DataManager::*read)() const;
    int initial;
    // False in two rows only, LEVEL_TUT_HINT and LEVEL_TUT_ADD_TUBE.
    bool remote;
};

// Row order counts: the list test compares by index, so a setting added to DataManager needs its
// row here at the same position.
const IntRow kIntSettings[] = {
    {"NUMBER_UNDO_DEFAULT", &DataManager::NUMBER_UNDO_DEFAULT, 5, true},
    {"NUMBER_HINT_DEFAULT", &DataManager::NUMBER_HINT_DEFAULT, 4, true},
    {"NUMBER_DRAIN_DEFAULT", &DataManager::NUMBER_DRAIN_DEFAULT, 2, true},
    {"NUMBER_ADD_TUBE_DEFAULT", &DataManager::NUMBER_ADD_TUBE_DEFAULT, 2, true},
    {"LEVEL_SHOW_POWERUP", &DataManager::LEVEL_SHOW_POWERUP, 5, true},
    {"LEVEL_TUT_HINT", &DataManager::LEVEL_TUT_HINT, 5, false},
    {"LEVEL_TUT_ADD_TUBE", &DataManager::LEVEL_TUT_ADD_TUBE, 8, false},
    {"REMOVE_NUMBER_RESTART_GAME_SHOW_BTN_SKIP", &DataManager::REMOVE_NUMBER_RESTART_GAME_SHOW_BTN_SKIP, 3, true},
    {"REMOVE_NUMBER_UNDO_IN_GET_ITEM_PANEL", &DataManager::REMOVE_NUMBER_UNDO_IN_GET_ITEM_PANEL, 8, true},
    {"REMOVE_NUMBER_HINT_IN_GET_ITEM_PANEL", &DataManager::REMOVE_NUMBER_HINT_IN_GET_ITEM_PANEL, 5, true},
    {"REMOVE_NUMBER_DRAIN_IN_GET_ITEM_PANEL", &DataManager::REMOVE_NUMBER_DRAIN_IN_GET_ITEM_PANEL, 2, true},
    {"REMOVE_NUMBER_ADDTUBE_IN_GET_ITEM_PANEL", &DataManager::REMOVE_NUMBER_ADDTUBE_IN_GET_ITEM_PANEL, 1, true},
    {"REMOVE_COIN_BUY_ITEM_IN_GET_ITEM_PANEL", &DataManager::REMOVE_COIN_BUY_ITEM_IN_GET_ITEM_PANEL, 200, true},
    {"LEVEL_SHOW_GIFT_BOX", &DataManager::LEVEL_SHOW_GIFT_BOX, 6, true},
    {"DELTA_LEVEL_SHOW_GIFT_BOX", &DataManager::DELTA_LEVEL_SHOW_GIFT_BOX, 3, true},
    {"TIME_DELAY_SHOW_GIFT_BOX", &DataManager::TIME_DELAY_SHOW_GIFT_BOX, 15, true},
    {"TIME_SHOW_GIFT_BOX", &DataManager::TIME_SHOW_GIFT_BOX, 30, true},
    {"COIN_VICTORY", &DataManager::COIN_VICTORY, 0, true},
    {"X_COIN", &DataManager::X_COIN, 3, true},
    {"REMOVE_MIN_COIN_IN_REWARD_CARD", &DataManager::REMOVE_MIN_COIN_IN_REWARD_CARD, 100, true},
    {"REMOVE_MAX_COIN_IN_REWARD_CARD", &DataManager::REMOVE_MAX_COIN_IN_REWARD_CARD, 110, true},
    {"REMOVE_STEP_COIN_IN_REWARD_CARD", &DataManager::REMOVE_STEP_COIN_IN_REWARD_CARD, 5, true},
    {"REMOVE_LEVEL_SHOW_CHEST_CARD_WIN", &DataManager::REMOVE_LEVEL_SHOW_CHEST_CARD_WIN, 3, true},
    {"REMOVE_LEVEL_SHOW_X2_REWARD", &DataManager::REMOVE_LEVEL_SHOW_X2_REWARD, 5, true},
    {"REMOVE_SHOW_SPIN_PANEL_IF_HAVE_FREE_SPIN", &DataManager::REMOVE_SHOW_SPIN_PANEL_IF_HAVE_FREE_SPIN, 1, true},
    {"SHOW_LEVEL_BUTTON_PLAY", &DataManager::SHOW_LEVEL_BUTTON_PLAY, 0, true},
    {"LEVEL_UNLOCK_DAILY_CHALLENGE", &DataManager::LEVEL_UNLOCK_DAILY_CHALLENGE, 12, true},
    {"VIDEO_PLAY_DAILY_CHALLENGE_MISS", &DataManager::VIDEO_PLAY_DAILY_CHALLENGE_MISS, 0, true},
    {"LEVEL_CHECK_INTERNET_WIN", &DataManager::LEVEL_CHECK_INTERNET_WIN, 1000000, true},
    {"USE_CARD_LEGACY", &DataManager::USE_CARD_LEGACY, 0, true},
    {"CSV_UNLOCK_ID", &DataManager::CSV_UNLOCK_ID, 0, true},
    {"CSV_CHEST_WIN_ID", &DataManager::CSV_CHEST_WIN_ID, 0, true},
    {"VIDEO_GET_SKIN", &DataManager::VIDEO_GET_SKIN, 1, true},
    {"LEVEL_UNLOCK_SKIN_FREE", &DataManager::LEVEL_UNLOCK_SKIN_FREE, 0, true},
    {"LEVEL_UNLOCK_THEME_FREE", &DataManager::LEVEL_UNLOCK_THEME_FREE, 0, true},
    {"REMOVE_AB_TEST_BG_DEFAULT", &DataManager::REMOVE_AB_TEST_BG_DEFAULT, 0, true},
    {"COST_UNLOCK_LEVEL_CHALLENGE", &DataManager::COST_UNLOCK_LEVEL_CHALLENGE, 50, true},
    {"REWARD_LEVEL_CHALLENGE", &DataManager::REWARD_LEVEL_CHALLENGE, 100, true},
    {"TIME_MODE_CHALLENGE", &DataManager::TIME_MODE_CHALLENGE, 300, true},
    {"TIME_BONUS_CHALLENGE", &DataManager::TIME_BONUS_CHALLENGE, 3, true},
    {"COUNT_NORMAL_UNLOCK_HARD", &DataManager::COUNT_NORMAL_UNLOCK_HARD, 12, true},
    {"STEP_SHOW_UNLOCK_CHALLENGE", &DataManager::STEP_SHOW_UNLOCK_CHALLENGE, 20, true},
};

// Carries no remote flag, so for text settings only key and built-in value are compared.
struct TextRow {
    std::string_view key;
    std::string (DataManager::*read)() const;
    std::string_view initial;
};

// Built-in lists are kept as the raw comma text; the numbers parsed from them are checked at the
// end of the fresh-install test.
const TextRow kListSettings[] = {
    {"REMOVE_LIST_MAX_PROGRESSION_CHESS", &DataManager::REMOVE_LIST_MAX_PROGRESSION_CHESS, "8,10"},
    {"REMOVE_LIST_MAX_PROGRESSION_CARD", &DataManager::REMOVE_LIST_MAX_PROGRESSION_CARD, "3,4"},
    {"REMOVE_LEVEL_SHOW_RATE_PANEL", &DataManager::REMOVE_LEVEL_SHOW_RATE_PANEL, "5,20,60,100"},
    {"REMOVE_LIST_NUMBER_COIN_REWARD_SPIN", &DataManager::REMOVE_LIST_NUMBER_COIN_REWARD_SPIN,
     "10,20,50,100,150,200,250,500"},
};

// Reading must not save the built-in value, because a stored copy would from then on count as a
// value that had been set.
TEST(DataManagerSettings, FreshInstallReadsEveryBuiltInValueAndWritesNothing) {
    MemoryStore store;
    DataManager data(store);
    for (const IntRow& row : kIntSettings) {
        // The inner parentheses are required, since a call binds tighter than the .* operator.
        EXPECT_EQ((data.*row.read)(), row.initial) << row.key;
        EXPECT_FALSE(store.has(row.key)) << row.key;
    }
    for (const TextRow& row : kListSettings) {
        EXPECT_EQ((data.*row.read)(), row.initial) << row.key;
        EXPECT_FALSE(store.has(row.key)) << row.key;
    }
    // A float setting fits neither table, so it is checked here by itself.
    EXPECT_FLOAT_EQ(data.showTops(), 1.0f);
    EXPECT_EQ(data.listLevelShowRatePanel(), (std::vector<int>{5, 20, 60, 100}));
    EXPECT_EQ(data.listMaxProgressionChest(), (std::vector<int>{8, 10}));
    EXPECT_EQ(data.listMaxProgressionCard(), (std::vector<int>{3, 4}));
}

// The list the remote configuration and the tools walk holds the same settings, values and
// remote flags, in the same order.
TEST(DataManagerSettings, TheSettingsListMatchesTheTableRowForRow) {
    const auto& ints = DataManager::IntSettings();
    // Has to be an ASSERT: with a longer list in the manager, the loop below would index past the
    // end of the table.
    ASSERT_EQ(ints.size(), std::size(kIntSettings));
    for (std::size_t i = 0; i < ints.size(); ++i) {
        EXPECT_EQ(ints[i].key, kIntSettings[i].key) << i;
        EXPECT_EQ(ints[i].initial, kIntSettings[i].initial) << ints[i].key;
        EXPECT_EQ(ints[i].remote, kIntSettings[i].remote) << ints[i].key;
    }
    const auto& texts = DataManager::TextSettings();
    ASSERT_EQ(texts.size(), std::size(kListSettings));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].key, kListSettings[i].key) << i;
        EXPECT_EQ(texts[i].initial, kListSettings[i].initial) << texts[i].key;
    }
}

TEST(DataManagerSettings, RemoteValueWrittenOnceStaysAfterRestart) {
    // Declared before the stores, so it is destroyed after the last one that uses its path.
    test::TempDir dir;
    {
        // The inner scope ends the first manager and store before the file is opened again, so the
        // values below can only come from disk.
        auto store = platform::SqliteStore::open(dir / "save.db");
        ASSERT_TRUE(store);
        DataManager data(*store);
        data.LEVEL_SHOW_POWERUP(9);
        data.TIME_MODE_CHALLENGE(120);
        data.REMOVE_LIST_MAX_PROGRESSION_CHESS("4,6,9");
    }
    auto store = platform::SqliteStore::open(dir / "save.db");
    ASSERT_TRUE(store);
    DataManager data(*store);
    EXPECT_EQ(data.LEVEL_SHOW_POWERUP(), 9);
    EXPECT_EQ(data.TIME_MODE_CHALLENGE(), 120);
    // No load signal is needed here, as the second manager parses the saved text while it is being
    // built.
    EXPECT_EQ(data.listMaxProgressionChest(), (std::vector<int>{4, 6, 9}));
}

// The getter keeps a copy once it has read a value above zero. The first read keeps 50, so the 70
// written to the store goes unnoticed, while the setter replaces both the copy and the stored
// value with 80.
TEST(DataManagerSettings, CachedChallengeSettingKeepsPositiveCopyAndRereadsZero) {
    MemoryStore store;
    DataManager data(store);
    EXPECT_EQ(data.COST_UNLOCK_LEVEL_CHALLENGE(), 50);
    store.setInt("COST_UNLOCK_LEVEL_CHALLENGE", 70);  // behind the copy's back
    EXPECT_EQ(data.COST_UNLOCK_LEVEL_CHALLENGE(), 50);
    data.COST_UNLOCK_LEVEL_CHALLENGE(80);
    EXPECT_EQ(data.COST_UNLOCK_LEVEL_CHALLENGE(), 80);
    EXPECT_EQ(store.getInt("COST_UNLOCK_LEVEL_CHALLENGE"), 80);

    // This setting has not been read yet, so no copy hides the 0. A stored 0 is a real value; the
    // built-in 300 applies only while the key is absent.
    store.setInt("TIME_MODE_CHALLENGE", 0);
    EXPECT_EQ(data.TIME_MODE_CHALLENGE(), 0);  // not the built-in 300
    store.setInt("TIME_MODE_CHALLENGE", 45);
    EXPECT_EQ(data.TIME_MODE_CHALLENGE(), 45);  // a copy of 0 is read again
}

// Level, first and last file of the range, then the file number expected for them.
struct ChallengeCsvCase {
    int level, start, end, file;
};

// The rows fit start + level while that stays within the end, and otherwise end - 50 + overshoot %
// 50. For 100 to 300, level 200 gives 300, 201 overshoots by 1 and gives 251, 250 overshoots by 50
// and gives 250, and 251 is back at 251. So the loop covers 250 to 299, and 300 comes up once. An
// end of 600 behaves like 443: level 343 still gives 443, but 344 gives 394.
TEST(DataManagerSettings, GetLevelChallengeCsvLoopsThroughTheLastFiftyFiles) {
    const ChallengeCsvCase cases[] = {
        {5, 100, 300, 105},   {200, 100, 300, 300}, {201, 100, 300, 251},
        {250, 100, 300, 250}, {249, 100, 300, 299}, {251, 100, 300, 251},
        {344, 100, 600, 394}, {343, 100, 600, 443}, {0, 1, 443, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataManager::GetLevelChallengeCsv(c.level, c.start, c.end), c.file)
            << c.level << " " << c.start << " " << c.end;
}

struct ListCase {
    const char* stored;
    std::vector<int> parsed;
};

// Remote lists come from a console typed by people: a stray comma or word must not leave a
// progression list empty (its readers index it) or hold a target of 0 (they divide by it).
TEST(DataManagerSettings, ListSettingsSkipUnusablePiecesAndFallBackWhenNoneRemain) {
    // Blanks around a piece are trimmed, and a piece counts only if all of it is a number of at
    // least 1 that fits an int. So "7x" is dropped rather than read as 7, and 99999999999999 is
    // dropped rather than capped. The built-in 8,10 returns only when no piece is left: "0,5"
    // gives just 5.
    const ListCase cases[] = {
        {" 8 , 10 ", {8, 10}},
        {"8,,10", {8, 10}},
        {"8,10,", {8, 10}},
        {"", {8, 10}},
        {"abc", {8, 10}},
        {",,", {8, 10}},
        {"0", {8, 10}},
        {"0,5", {5}},
        {"-3,7", {7}},
        {"7x,12", {12}},
        {"99999999999999,6", {6}},
        {"+5", {5}},
        {"\t4\n", {4}},
    };
    for (const auto& c : cases) {
        MemoryStore store;
        // Must come before the manager is built, because that is when the text is parsed.
        store.setText("REMOVE_LIST_MAX_PROGRESSION_CHESS", c.stored);
        DataManager data(store);
        // The quotes make an empty or blank-padded text visible in a failure message.
        EXPECT_EQ(data.listMaxProgressionChest(), c.parsed) << '"' << c.stored << '"';
        for (int target : data.listMaxProgressionChest()) EXPECT_GE(target, 1);
    }
}

// Each list falls back to its own built-in text, and one unusable list leaves the other alone.
TEST(DataManagerSettings, EmptyRemoteListsFallBackPerList) {
    MemoryStore store;
    store.setText("REMOVE_LIST_MAX_PROGRESSION_CARD", "");
    store.setText("REMOVE_LEVEL_SHOW_RATE_PANEL", "x,y");
    DataManager data(store);
    EXPECT_EQ(data.listMaxProgressionCard(), (std::vector<int>{3, 4}));
    EXPECT_EQ(data.listLevelShowRatePanel(), (std::vector<int>{5, 20, 60, 100}));
}

TEST(DataManagerSettings, RemoteLoadRebuildsTheListsAndEndsWithTheManager) {
    MemoryStore store;
    // Lives outside the inner scope so that it outlasts the manager and its listener count can
    // still be read afterwards.
    sdk::Signal<> loadConfigSuccess;
    {
        DataManager data(store, &loadConfigSuccess);
        data.REMOVE_LIST_MAX_PROGRESSION_CARD("2,5,7");
        data.REMOVE_LEVEL_SHOW_RATE_PANEL("3");
        EXPECT_EQ(data.listMaxProgressionCard(), (std::vector<int>{3, 4}));  // not until the event
        // One event rebuilds both lists from the texts the setters stored above.
        loadConfigSuccess.Invoke();
        EXPECT_EQ(data.listMaxProgressionCard(), (std::vector<int>{2, 5, 7}));
        EXPECT_EQ(data.listLevelShowRatePanel(), (std::vector<int>{3}));
        EXPECT_EQ(loadConfigSuccess.listenerCount(), 1u);
    }
    // The manager has to drop its subscription when it is destroyed; otherwise the Invoke below
    // would call into a dead object.
    EXPECT_EQ(loadConfigSuccess.listenerCount(), 0u);
    loadConfigSuccess.Invoke();
}

// A mode level above 0 wins; with no mode callback, or one that returns 0, the answer is the
// stored LEVEL_UNLOCK, which reads as 1 in an empty store.
TEST(DataManagerSettings, LevelPlayIsTheModeLevelOrTheUnlockedLevel) {
    MemoryStore store;
    DataManager data(store);
    EXPECT_EQ(data.levelPlay(), 1);
    store.setInt("LEVEL_UNLOCK", 17);
    EXPECT_EQ(data.levelPlay(), 17);
    int modeLevel = 4;
    // Captured by reference: the manager asks the callback on each call, so changing the variable
    // to 0 takes effect without registering again.
    data.setCurrentModeLevel([&] { return modeLevel; });
    EXPECT_EQ(data.levelPlay(), 4);
    modeLevel = 0;
    EXPECT_EQ(data.levelPlay(), 17);
}

// One manager stands for one launch, and these are plain fields of it rather than settings behind
// a getter.
TEST(DataManagerSettings, RunTimeFlagsStartClearedEachLaunch) {
    MemoryStore store;
    DataManager data(store);
    EXPECT_EQ(data.numberRestartCache, 0);
    EXPECT_FALSE(data.isPlayLastLevelUnlock);
    EXPECT_FALSE(data.isWatchTutorial);
}

}  // namespace
}  // namespace tt::economy
