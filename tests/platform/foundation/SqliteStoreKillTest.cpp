#include <cstdint>
#include <random>

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/foundation/store/SqliteStore.h"
#include "support/TempDir.h"

namespace tt::platform {
namespace {

constexpr int kRounds = 100;

std::string seqKey(std::int32_t n) {
    return "seq/" + std::to_string(n);
}

// Written once the child holds an open store; every later message is a set that returned.
constexpr std::int32_t kOpened = 0;

// The child: sets keys until it is killed, reporting each set that returned.
[[noreturn]] void writeUntilKilled(const std::filesystem::path& file, int ackFd) {
    auto store = SqliteStore::open(file);
    if (!store) _exit(3);
    if (write(ackFd, &kOpened, sizeof kOpened) != sizeof kOpened) _exit(4);
    std::int32_t start = store->getInt("last", 0) + 1;
    for (std::int32_t n = start; n < start + 1000000; ++n) {
        store->setInt(seqKey(n), n);
        store->setInt("last", n);
        if (write(ackFd, &n, sizeof n) != sizeof n) _exit(4);
    }
    _exit(0);
}

std::string integrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string answer = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) ==
            SQLITE_OK) {
            answer.clear();
            while (sqlite3_step(statement) == SQLITE_ROW)
                answer += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return answer;
}

TEST(SqliteStoreKill, EverySetThatReturnedSurvivesSigkill) {
    tt::test::TempDir dir;
    std::filesystem::path file = dir / "store.db";
    unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterUs(1000, 20000);

    std::int32_t verifiedUpTo = 0;
    int roundsWithSets = 0;
    for (int round = 0; round < kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writeUntilKilled(file, fds[1]);
        }
        close(fds[1]);
        // The kill window opens once the child has the store open (on a loaded machine a fixed
        // wait could end before the file exists); every other round it opens after the first
        // returned set, so some rounds always kill a writer in the middle of its sets.
        std::int32_t acked = 0, n = -1;
        ASSERT_EQ(read(fds[0], &n, sizeof n), static_cast<ssize_t>(sizeof n))
            << "round " << round << ": the writer died before opening the store";
        ASSERT_EQ(n, kOpened);
        if (round % 2 == 1) {
            ASSERT_EQ(read(fds[0], &n, sizeof n), static_cast<ssize_t>(sizeof n))
                << "round " << round << ": the writer died before its first set";
            acked = n;
        }
        usleep(static_cast<useconds_t>(killAfterUs(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "round " << round << ": the writer stopped by itself, status " << status;

        while (read(fds[0], &n, sizeof n) == sizeof n) acked = n;
        close(fds[0]);

        ASSERT_EQ(integrityCheck(file), "ok") << "round " << round;
        auto store = SqliteStore::open(file);
        ASSERT_NE(store, nullptr);
        if (acked == 0) continue;
        ++roundsWithSets;
        ASSERT_GE(store->getInt("last"), acked) << "round " << round;
        for (std::int32_t k = verifiedUpTo + 1; k <= acked; ++k)
            ASSERT_EQ(store->getInt(seqKey(k), -1), k)
                << "round " << round << ": lost a returned set";
        verifiedUpTo = acked;
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("store.db.corrupt"))
            << entry.path();
    RecordProperty("rounds_with_sets", roundsWithSets);
    RecordProperty("acknowledged_sets", verifiedUpTo);
    EXPECT_GT(roundsWithSets, 0) << "no round got as far as a set; the test proves nothing";
}

}  // namespace
}  // namespace tt::platform
