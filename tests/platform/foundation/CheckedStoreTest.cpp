#include "platform/foundation/store/CheckedStore.h"

#include <cmath>
#include <thread>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/foundation/store/SqliteStore.h"
#include "support/TempDir.h"

namespace tt::platform {
namespace {

// A real store whose file another process keeps locked past the busy timeout: the set is tried
// twice, reported, counted, and the next set that lands clears the failure.
TEST(CheckedStore, ASetThatFailsTwiceIsReportedAndTheNextThatLandsClearsIt) {
    tt::test::TempDir dir;
    const auto file = dir / "store.db";
    auto sqlite = SqliteStore::open(file);
    ASSERT_NE(sqlite, nullptr);
    CheckedStore store(*sqlite);
    ASSERT_TRUE(store.setInt("COIN_IN_GAME", 10));
    EXPECT_FALSE(store.failing());
    EXPECT_EQ(store.failures(), 0u);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store.setInt("COIN_IN_GAME", 20));
    EXPECT_TRUE(store.failing());
    EXPECT_EQ(store.failures(), 1u);
    EXPECT_EQ(store.getInt("COIN_IN_GAME"), 10) << "reads go on while writes fail";

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store.setInt("COIN_IN_GAME", 30));
    EXPECT_FALSE(store.failing());
    EXPECT_EQ(store.failures(), 1u);
    EXPECT_EQ(SqliteStore::open(file)->getInt("COIN_IN_GAME"), 30);
}

// A batch holds its thread's writes (its reads see them), lets other threads write straight
// through, and commits all it holds in one transaction: a refused value keeps every one out.
TEST(CheckedStore, ABatchLandsWholeOrNotAtAll) {
    tt::test::TempDir dir;
    const auto file = dir / "store.db";
    auto sqlite = SqliteStore::open(file);
    ASSERT_NE(sqlite, nullptr);
    CheckedStore store(*sqlite);
    ASSERT_TRUE(store.setText("OLD", "x"));

    store.BeginBatch();
    store.setInt("numberHint", 4);
    store.remove("OLD");
    EXPECT_EQ(store.getInt("numberHint"), 4);
    EXPECT_FALSE(store.has("OLD"));
    std::thread([&] { EXPECT_TRUE(store.setInt("SDK_COUNTER", 1)); }).join();
    EXPECT_FALSE(sqlite->has("numberHint")) << "held until the commit";
    EXPECT_TRUE(sqlite->has("OLD"));
    EXPECT_EQ(sqlite->getInt("SDK_COUNTER"), 1) << "another thread's write is not held";
    EXPECT_TRUE(store.CommitBatch({{"LEVEL_DATA", std::string("board")}}));
    auto reopened = SqliteStore::open(file);
    EXPECT_EQ(reopened->getInt("numberHint"), 4);
    EXPECT_FALSE(reopened->has("OLD"));
    EXPECT_EQ(reopened->getText("LEVEL_DATA"), "board");

    store.BeginBatch();
    store.setInt("numberHint", 3);
    store.setFloat("BROKEN", std::nanf(""));
    EXPECT_FALSE(store.CommitBatch());
    EXPECT_EQ(SqliteStore::open(file)->getInt("numberHint"), 4);
    EXPECT_EQ(store.failures(), 1u);
}

}  // namespace
}  // namespace tt::platform
