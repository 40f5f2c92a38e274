#include "platform/foundation/store/CheckedStore.h"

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

}  // namespace
}  // namespace tt::platform
