// Restarts of a real process that logs warehouse records into a real SQLite store, a third of
// them killed with SIGKILL at a random moment, against a warehouse that fails a third of the
// requests: no retention or session record the process had queued is lost. A record arrives
// twice only when a kill fell between the warehouse's answer and the record's removal from the
// store; those are counted.
//
// The process is this test binary again, running the Child test below (it skips itself unless
// the soak started it). 12 restarts here; TT_WAREHOUSE_SOAK_RESTARTS=100 for the long run.

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "WarehouseFixture.h"
#include "platform/foundation/store/SqliteStore.h"
#include "support/TempDir.h"

namespace tt::analytics::test {
namespace {

constexpr int kSessionsPerRun = 3;
constexpr const char* kLocalDate = "2024-03-05";

int sessionTime(int run, int k) {
    return 10 + run * kSessionsPerRun + k;
}

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

DwhHeader soakHeader() {
    DwhHeader header;
    header.GameId = "com.timbertubes.game";
    header.GameName = "timber tubes";
    header.Platform = "android";
    header.AppVersion = "0.1.0";
    header.DeviceId = "0f3c9a57-device";
    header.AccountId = header.DeviceId;
    header.RetentionDay = 2;
    header.InstallDay = kLocalDate;
    return header;
}

// One run of the logging process. run < 0: log nothing, only send what is kept.
TEST(WarehouseKillSoakChild, LogsKeepsAndSends) {
    const std::string dir = env("TT_WAREHOUSE_SOAK_DIR");
    if (dir.empty()) GTEST_SKIP() << "run by the kill soak only";
    const int run = std::atoi(env("TT_WAREHOUSE_SOAK_RUN").c_str());
    std::string error;
    auto store = platform::SqliteStore::open(std::filesystem::path(dir) / "store.db", &error);
    ASSERT_TRUE(store) << error;
    sdk::TesselNetUtils::SetCaFile(env("TT_WAREHOUSE_SOAK_CA"));
    DwhMessageContext::setStaticHeader(soakHeader());
    auto runtime = std::make_unique<sdk::TesselRuntime>(*store);
    DWHLog::Options options;
    options.settings.baseUrl = env("TT_WAREHOUSE_SOAK_URL");
    options.settings.startDelay = std::chrono::milliseconds(0);
    options.settings.flushPeriod = std::chrono::milliseconds(5);
    options.settings.sendGap = std::chrono::milliseconds(0);
    auto client = DWHLog::Create(options);
    auto pumpUntil = [&](const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (!condition() && std::chrono::steady_clock::now() < end) {
            runtime->update(1.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    };
    if (run >= 0) {
        int queued = 0;
        client->RetentionLog(run, kLocalDate);
        for (int k = 0; k < kSessionsPerRun; ++k)
            client->SessionLog(1, sessionTime(run, k), "Campaign", [&] { ++queued; });
        ASSERT_TRUE(pumpUntil([&] { return queued == kSessionsPerRun; }));
        // From here on the run's records are in the store: the soak expects every one of them.
        std::ofstream(std::filesystem::path(dir) / ("queued-" + std::to_string(run))) << "queued";
    }
    ASSERT_TRUE(pumpUntil([&] { return client->waitingCount() == 0; }));
    runtime->onPause(true);
    runtime->onQuit();
    client.reset();
    runtime.reset();
}

class WarehouseKillSoak : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }

    // Starts the child run; kill > 0: SIGKILL it after that many milliseconds.
    void runChild(int run, int killAfterMs) {
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        std::vector<std::string> environment = {
            "TT_WAREHOUSE_SOAK_DIR=" + saves.path().string(),
            "TT_WAREHOUSE_SOAK_RUN=" + std::to_string(run),
            "TT_WAREHOUSE_SOAK_URL=" + server.baseUrl(),
            "TT_WAREHOUSE_SOAK_CA=" + server.caFile(),
            "TIMBERTUBES_LOG_LEVEL=off",
        };
        for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
        std::vector<char*> envp;
        for (auto& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string filter = "--gtest_filter=WarehouseKillSoakChild.LogsKeepsAndSends";
        std::string quiet = "--gtest_brief=1";
        std::vector<char*> argv = {const_cast<char*>(self.c_str()), filter.data(), quiet.data(),
                                   nullptr};
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const int devNull = ::open("/dev/null", O_WRONLY);
            ::dup2(devNull, 1);
            ::dup2(devNull, 2);
            ::execve(self.c_str(), argv.data(), envp.data());
            ::_exit(127);
        }
        if (killAfterMs > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(child, ::waitpid(child, &status, 0));
        if (killAfterMs > 0 && WIFSIGNALED(status)) {
            ++kills;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "run " << run;
        }
    }

    bool queued(int run) const {
        return std::filesystem::exists(saves / ("queued-" + std::to_string(run)));
    }

    WarehouseServer server;
    tt::test::TempDir saves;
    int kills = 0;
};

TEST_F(WarehouseKillSoak, NoQueuedRetentionOrSessionRecordIsLostAcrossKilledRestarts) {
    const std::string asked = env("TT_WAREHOUSE_SOAK_RESTARTS");
    const int runs = asked.empty() ? 12 : std::max(3, std::atoi(asked.c_str()));
    server.setMode(WarehouseServer::Mode::Random, 20261230);
    std::mt19937 random(11);
    for (int run = 0; run < runs; ++run) {
        const bool kill = run % 3 == 1;
        runChild(run, kill ? 30 + static_cast<int>(random() % 400) : 0);
    }
    server.setMode(WarehouseServer::Mode::Succeed);
    runChild(-1, 0);

    std::map<std::pair<std::string, int>, int> arrivals;
    for (const auto& arrival : server.accepted()) {
        const auto& record = arrival.record;
        if (arrival.path == "/session-log" && record.contains("sessionTime"))
            ++arrivals[{arrival.path, record["sessionTime"].get<int>()}];
        if (arrival.path == "/retention-log" && record.contains("day"))
            ++arrivals[{arrival.path, record["day"].get<int>()}];
    }
    int expected = 0;
    for (int run = 0; run < runs; ++run) {
        if (!queued(run)) continue;
        ++expected;
        EXPECT_GE((arrivals[{"/retention-log", run}]), 1) << "retention of run " << run;
        for (int k = 0; k < kSessionsPerRun; ++k)
            EXPECT_GE((arrivals[{"/session-log", sessionTime(run, k)}]), 1)
                << "session " << k << " of run " << run;
    }
    int twice = 0;
    for (const auto& [key, times] : arrivals) twice += times - 1;
    std::printf("kill soak: %d runs, %d killed, %d with queued records, %d records arrived "
                "twice, %zu requests (%zu accepted)\n",
                runs, kills, expected, twice, server.attemptCount(), server.acceptedCount());
    EXPECT_LE(twice, kills) << "a duplicate needs a kill between the answer and the removal";
    EXPECT_GT(expected, runs / 2) << "most runs got as far as queuing";
    EXPECT_GT(server.attemptCount(), server.acceptedCount()) << "the warehouse did fail some";
}

}  // namespace
}  // namespace tt::analytics::test
