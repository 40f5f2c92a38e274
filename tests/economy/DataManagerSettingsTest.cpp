#include <set>

#include <gtest/gtest.h>

#include "economy/DataManager.h"
#include "platform/foundation/store/MemoryStore.h"
#include "platform/foundation/store/SqliteStore.h"
#include "support/TempDir.h"

namespace tt::economy {
namespace {

using platform::MemoryStore;

TEST(DataManagerSettings, FreshInstallReadsBuiltInValuesAndWritesNothing) {
    MemoryStore store;
    DataManager data(store);
    EXPECT_EQ(data.LEVEL_SHOW_POWERUP(), 5);
    EXPECT_EQ(data.TIME_MODE_CHALLENGE(), 300);
    EXPECT_EQ(data.LEVEL_CHECK_INTERNET_WIN(), 1000000);
    EXPECT_EQ(data.REMOVE_LIST_NUMBER_COIN_REWARD_SPIN(), "10,20,50,100,150,200,250,500");
    EXPECT_FLOAT_EQ(data.showTops(), 1.0f);
    EXPECT_EQ(data.listLevelShowRatePanel(), (std::vector<int>{5, 20, 60, 100}));
    EXPECT_EQ(data.listMaxProgressionChest(), (std::vector<int>{8, 10}));
    EXPECT_EQ(data.listMaxProgressionCard(), (std::vector<int>{3, 4}));
    for (const auto& setting : DataManager::IntSettings())
        EXPECT_FALSE(store.has(setting.key)) << setting.key;
    for (const auto& setting : DataManager::TextSettings())
        EXPECT_FALSE(store.has(setting.key)) << setting.key;
}

TEST(DataManagerSettings, TableHasEveryKeyOnceAndOnlyTheTutorialLevelsAreLocal) {
    std::set<std::string_view> keys;
    for (const auto& setting : DataManager::IntSettings()) {
        EXPECT_TRUE(keys.insert(setting.key).second) << setting.key;
        EXPECT_EQ(setting.remote,
                  setting.key != "LEVEL_TUT_HINT" && setting.key != "LEVEL_TUT_ADD_TUBE")
            << setting.key;
    }
    EXPECT_EQ(keys.size(), 42u);
}

TEST(DataManagerSettings, RemoteValueWrittenOnceStaysAfterRestart) {
    test::TempDir dir;
    {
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
    EXPECT_EQ(data.listMaxProgressionChest(), (std::vector<int>{4, 6, 9}));
}

TEST(DataManagerSettings, CachedChallengeSettingKeepsPositiveCopyAndRereadsZero) {
    MemoryStore store;
    DataManager data(store);
    EXPECT_EQ(data.COST_UNLOCK_LEVEL_CHALLENGE(), 50);
    store.setInt("COST_UNLOCK_LEVEL_CHALLENGE", 70);  // behind the copy's back
    EXPECT_EQ(data.COST_UNLOCK_LEVEL_CHALLENGE(), 50);
    data.COST_UNLOCK_LEVEL_CHALLENGE(80);
    EXPECT_EQ(data.COST_UNLOCK_LEVEL_CHALLENGE(), 80);
    EXPECT_EQ(store.getInt("COST_UNLOCK_LEVEL_CHALLENGE"), 80);

    store.setInt("TIME_MODE_CHALLENGE", 0);
    EXPECT_EQ(data.TIME_MODE_CHALLENGE(), 0);  // not the built-in 300
    store.setInt("TIME_MODE_CHALLENGE", 45);
    EXPECT_EQ(data.TIME_MODE_CHALLENGE(), 45);  // a copy of 0 is read again
}

struct ChallengeCsvCase {
    int level, start, end, file;
};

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
        store.setText("REMOVE_LIST_MAX_PROGRESSION_CHESS", c.stored);
        DataManager data(store);
        EXPECT_EQ(data.listMaxProgressionChest(), c.parsed) << '"' << c.stored << '"';
        for (int target : data.listMaxProgressionChest()) EXPECT_GE(target, 1);
    }
}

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
    sdk::Signal<> loadConfigSuccess;
    {
        DataManager data(store, &loadConfigSuccess);
        data.REMOVE_LIST_MAX_PROGRESSION_CARD("2,5,7");
        data.REMOVE_LEVEL_SHOW_RATE_PANEL("3");
        EXPECT_EQ(data.listMaxProgressionCard(), (std::vector<int>{3, 4}));  // not until the event
        loadConfigSuccess.Invoke();
        EXPECT_EQ(data.listMaxProgressionCard(), (std::vector<int>{2, 5, 7}));
        EXPECT_EQ(data.listLevelShowRatePanel(), (std::vector<int>{3}));
        EXPECT_EQ(loadConfigSuccess.listenerCount(), 1u);
    }
    EXPECT_EQ(loadConfigSuccess.listenerCount(), 0u);
    loadConfigSuccess.Invoke();
}

TEST(DataManagerSettings, LevelPlayIsTheModeLevelOrTheUnlockedLevel) {
    MemoryStore store;
    DataManager data(store);
    EXPECT_EQ(data.levelPlay(), 1);
    store.setInt("LEVEL_UNLOCK", 17);
    EXPECT_EQ(data.levelPlay(), 17);
    int modeLevel = 4;
    data.setCurrentModeLevel([&] { return modeLevel; });
    EXPECT_EQ(data.levelPlay(), 4);
    modeLevel = 0;
    EXPECT_EQ(data.levelPlay(), 17);
}

TEST(DataManagerSettings, RunTimeFlagsStartClearedEachLaunch) {
    MemoryStore store;
    DataManager data(store);
    EXPECT_EQ(data.numberRestartCache, 0);
    EXPECT_FALSE(data.isPlayLastLevelUnlock);
    EXPECT_FALSE(data.isWatchTutorial);
}

}  // namespace
}  // namespace tt::economy
