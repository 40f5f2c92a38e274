#include "platform/foundation/store/SqliteStore.h"

#include <cmath>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "FoundationTestSupport.h"
#include "platform/foundation/log/Log.h"
#include "platform/foundation/store/DataDir.h"
#include "support/TempDir.h"
#include "support/CaseName.h"

namespace tt::platform {
namespace {

using test::permissions;
using test::readFile;
using test::writeFile;

std::vector<std::filesystem::path> corruptCopies(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("store.db.corrupt-"))
            found.push_back(entry.path());
    return found;
}

TEST(SqliteStore, KeepsEachKindAcrossReopening) {
    tt::test::TempDir dir;
    {
        auto store = SqliteStore::open(dir / "store.db");
        ASSERT_NE(store, nullptr);
        store->setInt("COIN_IN_GAME", 1250);
        store->setInt("min", std::numeric_limits<int>::min());
        store->setFloat("volume", 0.3f);
        store->setText("KEY_LANGUGE", "Japanese");
        store->setText("", std::string("zero\0byte", 9));
        store->setInt("replaced", 1);
        store->setText("replaced", "now text");
    }
    auto store = SqliteStore::open(dir / "store.db");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("COIN_IN_GAME"), 1250);
    EXPECT_EQ(store->getInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->getFloat("volume"), 0.3f);  // a float goes through a double exactly
    EXPECT_EQ(store->getText("KEY_LANGUGE"), "Japanese");
    EXPECT_EQ(store->getText(""), std::string("zero\0byte", 9));
    EXPECT_EQ(store->getText("replaced"), "now text");
    // Another kind or no key: the fallback.
    EXPECT_EQ(store->getInt("replaced", -1), -1);
    EXPECT_EQ(store->getFloat("COIN_IN_GAME", 2.5f), 2.5f);
    EXPECT_EQ(store->getText("volume", "none"), "none");
    EXPECT_EQ(store->getInt("missing", 42), 42);
    EXPECT_FALSE(store->has("nan"));

    ASSERT_EQ(store->entries().size(), 6u);
    EXPECT_EQ(store->entries().front().key, "");
    store->remove("COIN_IN_GAME");
    EXPECT_FALSE(store->has("COIN_IN_GAME"));
    EXPECT_TRUE(store->has("volume"));
    store->removeAll();
    EXPECT_TRUE(store->entries().empty());
}

TEST(SqliteStore, FilesAreTheOwnersOnly) {
    tt::test::TempDir dir;
    auto store = SqliteStore::open(dir / "store.db");
    ASSERT_NE(store, nullptr);
    store->setInt("a", 1);
    EXPECT_EQ(permissions(dir / "store.db"), 0600u);
    EXPECT_EQ(permissions(dir / "store.db-wal"), 0600u);
}

TEST(SqliteStore, AnExistingFileIsTightenedTo0600) {
    tt::test::TempDir dir;
    { SqliteStore::open(dir / "store.db")->setInt("a", 1); }
    ::chmod((dir / "store.db").c_str(), 0644);
    auto store = SqliteStore::open(dir / "store.db");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("a"), 1);
    EXPECT_EQ(permissions(dir / "store.db"), 0600u);
}

struct Damage {
    const char* name;
    void (*apply)(const std::filesystem::path& file);
};

const Damage kDamages[] = {
    {"garbage",
     [](const std::filesystem::path& file) {
         writeFile(file, std::string(8192, '\x5a') + "not a database");
     }},
    {"scrambled pages",
     [](const std::filesystem::path& file) {
         // A real database whose pages after the header are overwritten.
         {
             auto store = SqliteStore::open(file);
             for (int i = 0; i < 150; ++i)
                 store->setText("key" + std::to_string(i), std::string(100, 'x'));
             store->flush();
         }
         std::string bytes = readFile(file);
         for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i * 31);
         writeFile(file, bytes);
     }},
    {"a folder in the way",
     [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }},
};

class DamagedStore : public testing::TestWithParam<Damage> {};

TEST_P(DamagedStore, IsKeptAsideAndAFreshStoreStartsWithDefaults) {
    tt::test::TempDir dir;
    std::filesystem::path file = dir / kStoreFileName;
    GetParam().apply(file);
    bool wasFile = std::filesystem::is_regular_file(file);
    std::string before = wasFile ? readFile(file) : "";
    ASSERT_TRUE(logToFile(dir.path()));

    auto store = openGameStore(dir.path());
    stopLogFile();

    EXPECT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr) << "fell back to memory";
    EXPECT_EQ(store->getInt("COIN_IN_GAME", 100), 100);
    store->setInt("COIN_IN_GAME", 5);
    EXPECT_EQ(store->getInt("COIN_IN_GAME"), 5);

    auto copies = corruptCopies(dir.path());
    ASSERT_EQ(copies.size(), 1u);
    if (wasFile) {
        EXPECT_EQ(readFile(copies.front()), before) << "the damaged file must be kept as it was";
    }
    std::string logText = readFile(dir / std::string(kLogFileName));
    EXPECT_NE(logText.find("is damaged"), std::string::npos) << logText;
    EXPECT_NE(logText.find(copies.front().string()), std::string::npos) << logText;
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStore, testing::ValuesIn(kDamages),
                         [](const auto& info) { return tt::test::caseName(info.param.name); });

TEST(SqliteStore, TwoDamagedStoresInOneSecondKeepBothCopies) {
    tt::test::TempDir dir;
    for (int i = 0; i < 2; ++i) {
        writeFile(dir / "store.db", "garbage " + std::to_string(i) + std::string(4096, '!'));
        ASSERT_NE(SqliteStore::open(dir / "store.db"), nullptr);
    }
    EXPECT_EQ(corruptCopies(dir.path()).size(), 2u);
}

TEST(SqliteStore, AFolderThatCannotHoldAStoreGivesAMemoryStore) {
    tt::test::TempDir dir;
    auto store = openGameStore(dir / "no" / "such" / "folder");
    ASSERT_NE(store, nullptr);
    store->setInt("a", 3);
    EXPECT_EQ(store->getInt("a"), 3);
}

TEST(SqliteStore, ConcurrentSetsFromSeveralThreadsAllLand) {
    tt::test::TempDir dir;
    auto store = SqliteStore::open(dir / "store.db");
    ASSERT_NE(store, nullptr);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&store, t] {
            for (int i = 0; i < 25; ++i) {
                std::string key = "t" + std::to_string(t) + "_" + std::to_string(i);
                store->setInt(key, i);
                EXPECT_EQ(store->getInt(key, -1), i);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(store->entries().size(), 100u);
}

}  // namespace
}  // namespace tt::platform
