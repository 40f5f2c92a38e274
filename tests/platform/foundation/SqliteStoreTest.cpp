/*
 * Runs SqliteStore against real files in a temporary folder, a fresh one for each case. The tests
 * write through one store, then look at the result through a second store, through raw SQLite
 * calls or through the file's bytes and permissions, so that a value merely remembered in memory
 * cannot pass. They separate two sorts of trouble: a damaged file is moved aside and replaced by a
 * new store, while a file that cannot be opened, or is locked, stays where it is and the caller is
 * told. The last tests share one store between processes and between threads.
 */
#include "platform/foundation/store/SqliteStore.h"

#include <cmath>
#include <functional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Finds the files set aside as damaged, by the start of their name. The dash in the prefix is
// followed by a part that differs per copy. The order is that of the directory listing, so compare
// counts or use the single entry, not positions.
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
        // The inner block ends this store's life before the next one opens the file, so the reads
        // further down come from disk.
        auto store = SqliteStore::open(dir / "store.db");
        ASSERT_NE(store, nullptr);
        store->setInt("COIN_IN_GAME", 1250);
        store->setInt("min", std::numeric_limits<int>::min());
        store->setFloat("volume", 0.3f);
        store->setText("KEY_LANGUGE", "Japanese");
        // An empty key is a key like others, and the explicit length 9 (4 + 1 + 4) carries the
        // zero byte into the text; without it the string would stop at "zero".
        store->setText("", std::string("zero\0byte", 9));
        // The same key set twice with different kinds: the second set replaces the kind along with
        // the value, so getInt on it must later give the fallback.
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

    // Seven sets were made, but "replaced" was set twice and counts once, which leaves six
    // entries.
    ASSERT_EQ(store->entries().size(), 6u);
    // The empty key was set fifth and still comes first, so entries do not come in the order they
    // were set.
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
    // The write makes SQLite create the -wal file checked below. The store has to stay open as
    // well, since SQLite normally removes that file when the last connection closes.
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

// One way to spoil a store file. The function gets a path where nothing exists yet and must leave
// the spoilt file there; the name becomes part of the test's name.
struct Damage {
    const char* name;
    void (*apply)(const std::filesystem::path& file);
};

const Damage kDamages[] = {
    {"garbage",
     [](const std::filesystem::path& file) {
         // Nothing here begins like an SQLite header, so the file is not a database from its first
         // byte on.
         writeFile(file, std::string(8192, '\x5a') + "not a database");
     }},
    {"scrambled pages",
     [](const std::filesystem::path& file) {
         // A real database whose pages after the header are overwritten.
         {
             auto store = SqliteStore::open(file);
             // 150 texts of 100 characters are 15,000 bytes, enough to make the file run well past
             // byte 4096, where the overwriting starts. The flush and the end of the block come
             // before the file is read as plain bytes, because fresh rows may otherwise still sit
             // in the -wal file.
             for (int i = 0; i < 150; ++i)
                 store->setText("key" + std::to_string(i), std::string(100, 'x'));
             store->flush();
         }
         std::string bytes = readFile(file);
         // The first 4096 bytes stay intact, so the file still presents itself as a database and
         // the damage shows only further in. Every seventh byte is replaced by the low eight bits
         // of i * 31: byte 4096 becomes 0, since 4096 * 31 is 496 * 256.
         for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i * 31);
         writeFile(file, bytes);
     }},
    {"a kv table of another shape",
     [](const std::filesystem::path& file) {
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         // This is a sound database that passes SQLite's own checks; only its kv table has two
         // columns where the store's rows have three. It counts as damaged because of its shape
         // alone.
         sqlite3_exec(db, "CREATE TABLE kv (k TEXT, v TEXT); INSERT INTO kv VALUES ('a', 'b')",
                      nullptr, nullptr, nullptr);
         sqlite3_close(db);
     }},
};

class DamagedStore : public testing::TestWithParam<Damage> {};

TEST_P(DamagedStore, IsKeptAsideAndAFreshStoreStartsWithDefaults) {
    tt::test::TempDir dir;
    std::filesystem::path file = dir / kStoreFileName;
    GetParam().apply(file);
    bool wasFile = std::filesystem::is_regular_file(file);
    // Read now, because opening moves the file away and puts a new one under its name.
    std::string before = wasFile ? readFile(file) : "";
    ASSERT_TRUE(logToFile(dir.path()));

    std::string why;
    auto store = openGameStore(dir.path(), &why);
    // Comes before the first ASSERT on the result, which on failure would leave the test at once
    // with the log still going to this folder.
    stopLogFile();

    ASSERT_NE(store, nullptr) << why;
    EXPECT_EQ(store->getInt("COIN_IN_GAME", 100), 100);
    // The replacement must be a working store that takes new values, not only one that answers
    // with fallbacks.
    store->setInt("COIN_IN_GAME", 5);
    EXPECT_EQ(store->getInt("COIN_IN_GAME"), 5);

    auto copies = corruptCopies(dir.path());
    ASSERT_EQ(copies.size(), 1u);
    if (wasFile) {
        EXPECT_EQ(readFile(copies.front()), before) << "the damaged file must be kept as it was";
    }
    std::string logText = readFile(dir / std::string(kLogFileName));
    EXPECT_NE(logText.find("is damaged"), std::string::npos) << logText;
    // The log has to give the full path of the copy, since that is how somebody finds the old data
    // again.
    EXPECT_NE(logText.find(copies.front().string()), std::string::npos) << logText;
}

// GoogleTest does not accept spaces in test names, and the names in the table have them, so they
// pass through caseName first.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedStore, testing::ValuesIn(kDamages),
                         [](const auto& info) { return tt::test::caseName(info.param.name); });

TEST(SqliteStore, TwoDamagedStoresInOneSecondKeepBothCopies) {
    tt::test::TempDir dir;
    for (int i = 0; i < 2; ++i) {
        // The second round overwrites the healthy store that the first one left behind. Both
        // rounds normally fall within one second, so a copy named by the second alone would
        // replace the earlier copy and the count below would be 1.
        writeFile(dir / "store.db", "garbage " + std::to_string(i) + std::string(4096, '!'));
        ASSERT_NE(SqliteStore::open(dir / "store.db"), nullptr);
    }
    EXPECT_EQ(corruptCopies(dir.path()).size(), 2u);
}

// Not the file's fault: nothing is moved, and the caller gets one line naming file and cause.
// (Permissions are tested through the game, run as a user who may not open the file.)
TEST(SqliteStore, AStoreThatCannotBeOpenedIsRefusedAndLeftAlone) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& dir)> arrange;
        std::filesystem::path file;  // under dir
        // A piece of the expected message. The two used below are the system's texts for EISDIR
        // and ENOENT.
        const char* cause;
    };
    const Case cases[] = {
        {"a folder in the way",
         [](const std::filesystem::path& dir) {
             std::filesystem::create_directory(dir / "store.db");
         },
         "store.db", "Is a directory"},
        {"no such folder", [](const std::filesystem::path&) {}, "no/such/store.db",
         "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tt::test::TempDir dir;
        c.arrange(dir.path());
        std::string why;
        EXPECT_EQ(SqliteStore::open(dir / c.file, &why), nullptr);
        EXPECT_NE(why.find("cannot open the store " + (dir / c.file).string()), std::string::npos)
            << why;
        EXPECT_NE(why.find(c.cause), std::string::npos) << why;
        EXPECT_EQ(why.find('\n'), std::string::npos);
        EXPECT_TRUE(corruptCopies(dir.path()).empty());
    }
}

// Another process keeps the database locked past the busy timeout: the set says it failed,
// reading goes on (WAL), and the values are all there once the lock is gone.
TEST(SqliteStore, ALockHeldPastTheBusyTimeoutFailsTheSetAndSaysSo) {
    tt::test::TempDir dir;
    const auto file = dir / "store.db";
    auto store = SqliteStore::open(file);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->setInt("COIN_IN_GAME", 7));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // In WAL mode an exclusive transaction keeps other writers out but lets readers go on, which
    // is why the set below fails while the get still answers.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    // This call returns only after the busy timeout has run out, so the test takes at least that
    // long.
    EXPECT_FALSE(store->setInt("COIN_IN_GAME", 8)) << "a set that did not land must say so";
    EXPECT_EQ(store->getInt("COIN_IN_GAME"), 7);
    EXPECT_TRUE(corruptCopies(dir.path()).empty());

    // The other connection wrote nothing, so its commit changes no value: 7 must still be there,
    // and the failed 8 must not turn up late.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(store->getInt("COIN_IN_GAME"), 7);
    EXPECT_TRUE(store->setInt("COIN_IN_GAME", 9));
    // A second store on the same file, opened while the first is still in use, shows that the 9
    // reached the database.
    EXPECT_EQ(SqliteStore::open(file)->getInt("COIN_IN_GAME"), 9);
}

// Rows another program wrote with a kind we never write: ignored (once in the log, by key),
// the rest of the file is read and nothing is moved aside.
TEST(SqliteStore, RowsOfAKindWeDoNotWriteAreIgnoredAndLoggedByKey) {
    tt::test::TempDir dir;
    const auto file = dir / "store.db";
    { ASSERT_TRUE(SqliteStore::open(file)->setInt("COIN_IN_GAME", 40)); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The columns are key, kind and value. Each row tempts a careless conversion: 4294967296 cut
    // to 32 bits is 0, 0.5 cut to an integer is 0 too, 1e300 is beyond the range of a float, and
    // the last value is a blob where text belongs.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO kv VALUES ('HUGE_KIND', 4294967296, 5);"  // 2^32 is not 0
                           "INSERT INTO kv VALUES ('NEGATIVE_KIND', -1, 5);"
                           "INSERT INTO kv VALUES ('REAL_KIND', 0.5, 5);"
                           "INSERT INTO kv VALUES ('WIDE_FLOAT', 1, 1e300);"
                           "INSERT INTO kv VALUES ('BLOB_TEXT', 2, x'00ff');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    ASSERT_TRUE(logToFile(dir.path()));
    auto store = SqliteStore::open(file);
    ASSERT_NE(store, nullptr);
    for (const char* key : {"HUGE_KIND", "NEGATIVE_KIND", "REAL_KIND", "WIDE_FLOAT", "BLOB_TEXT"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store->getInt(key, -3), -3);
        EXPECT_EQ(store->getFloat(key, -3.0f), -3.0f);
        EXPECT_EQ(store->getText(key, "none"), "none");
        EXPECT_FALSE(store->has(key));
    }
    // Only COIN_IN_GAME is left: ignored rows are missing from the list as well as from the
    // getters.
    ASSERT_EQ(store->entries().size(), 1u);
    EXPECT_EQ(store->getInt("COIN_IN_GAME"), 40);
    stopLogFile();
    const std::string logText = readFile(dir / std::string(kLogFileName));
    for (const char* key : {"HUGE_KIND", "NEGATIVE_KIND", "REAL_KIND", "WIDE_FLOAT", "BLOB_TEXT"}) {
        const std::string quoted = std::string("\"") + key + "\"";
        const std::size_t first = logText.find(quoted);
        EXPECT_NE(first, std::string::npos) << key << "\n" << logText;
        // Each key was asked for four times above, three gets and one has, so a message per read
        // would show up here as a second match.
        EXPECT_EQ(logText.find(quoted, first + 1), std::string::npos) << "logged once: " << key;
    }
    EXPECT_TRUE(corruptCopies(dir.path()).empty());
}

// Several processes make the same new store at once: every one of them gets it.
TEST(SqliteStore, ProcessesCreatingOneNewStoreAtOnceAllOpenIt) {
    tt::test::TempDir dir;
    const auto file = dir / "store.db";
    constexpr int kProcesses = 12;
    std::vector<pid_t> children;
    for (int i = 0; i < kProcesses; ++i) {
        // The parent has no store open at this point. An SQLite connection must not be carried
        // across a fork, so each child opens its own.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child leaves through _exit and so never returns into the test. A normal return would
        // run the destructor of dir while the other processes are still using the folder.
        if (pid == 0) {
            auto store = SqliteStore::open(file);
            const bool ok = store && store->setInt("writer" + std::to_string(i), i);
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    int failed = 0;
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that was killed by a signal did not exit by itself and counts as failed too.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
    }
    EXPECT_EQ(failed, 0);
    // Each child wrote its own key, so twelve entries also show that no child's write was lost to
    // another's.
    EXPECT_EQ(SqliteStore::open(file)->entries().size(), static_cast<std::size_t>(kProcesses));
}

TEST(SqliteStore, ConcurrentSetsFromSeveralThreadsAllLand) {
    tt::test::TempDir dir;
    auto store = SqliteStore::open(dir / "store.db");
    ASSERT_NE(store, nullptr);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&store, t] {
            for (int i = 0; i < 25; ++i) {
                // The thread number is part of the key, so no two threads write the same one and 4
                // * 25 sets must give exactly 100 entries.
                std::string key = "t" + std::to_string(t) + "_" + std::to_string(i);
                store->setInt(key, i);
                EXPECT_EQ(store->getInt(key, -1), i);
            }
        });
    }
    // All threads must be finished before the entries are counted and before store, which they
    // hold by reference, goes away.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(store->entries().size(), 100u);
}

}  // namespace
}  // namespace tt::platform
