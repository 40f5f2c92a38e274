/*
 * Drives a client through 20 short runs against a randomly failing server, then a last run against
 * a succeeding one, and compares what the server accepted with what was logged. The counters give
 * the expected numbers: a kind's apiId goes on from run to run, so session ids must be exactly 0
 * to sessions - 1, and retention ids likewise. Level records may be dropped after failures, so
 * they are checked for repeats and range but not for completeness.
 */
#include <map>
#include <random>

#include "WarehouseFixture.h"

namespace tt::analytics::test {
namespace {

using WarehouseSoak = WarehouseFixture;

// 1,000 records over 20 runs, each run stopped in the middle of its sending, against a
// warehouse that fails a third of the requests: every retried-until-sent record arrives
// exactly once, and no record arrives twice.
TEST_F(WarehouseSoak, RetriedRecordsArriveExactlyOnceAcrossRestarts) {
    server.setMode(WarehouseServer::Mode::Random, 20241229);
    std::mt19937 random(7);
    constexpr int kRuns = 20;
    constexpr int kPerRun = 50;
    int sessions = 0;
    int retentions = 0;
    int levels = 0;
    for (int run = 0; run < kRuns; ++run) {
        startRun(options());
        for (int i = 0; i < kPerRun; ++i) {
            // A run of 50 gives 20 session, 10 retention and 20 level records, so all 20 runs give
            // 400, 200 and 400.
            switch (i % 5) {
            case 0:
            case 1:
                client->SessionLog(run, 10 + i, "Campaign");
                ++sessions;
                break;
            case 2:
                client->RetentionLog(run, "2024-03-05");
                ++retentions;
                break;
            default:
                client->LevelLog(1000 + levels, 10, 1, "Easy", LevelStatus::Fail);
                ++levels;
                break;
            }
            if (i % 10 == 9) {
                pumpFrames(static_cast<int>(random() % 4));
            }
        }
        // Stop with part of the backlog still queued (and maybe one record in flight).
        const std::size_t leave = random() % 40;
        ASSERT_TRUE(pumpUntil([&] { return client->waitingCount() <= leave; })) << "run " << run;
        endRun();
    }

    server.setMode(WarehouseServer::Mode::Succeed);
    startRun(options());
    auto count = [&](const std::string& path) {
        std::size_t n = 0;
        for (const auto& arrival : server.accepted()) {
            n += arrival.path == path ? 1 : 0;
        }
        return n;
    };
    // The test is >= and not ==, so a repeated record can't stall the wait and is reported by the
    // checks below.
    ASSERT_TRUE(pumpUntil([&] {
        return count("/session-log") >= std::size_t(sessions) &&
               count("/retention-log") >= std::size_t(retentions) && client->waitingCount() == 0;
    }));
    // More frames give a late duplicate the time to arrive before the count.
    pumpFrames(20);

    std::map<std::pair<std::string, int>, int> arrivals;
    for (const auto& arrival : server.accepted()) {
        ++arrivals[{arrival.path, arrival.record["apiId"].get<int>()}];
    }
    for (int id = 0; id < sessions; ++id) {
        EXPECT_EQ((arrivals[{"/session-log", id}]), 1) << "session " << id;
    }
    for (int id = 0; id < retentions; ++id) {
        EXPECT_EQ((arrivals[{"/retention-log", id}]), 1) << "retention " << id;
    }
    int levelArrivals = 0;
    for (const auto& [key, times] : arrivals) {
        // The lookups above insert a zero for an id that never arrived, so this loop fails on
        // missing ids as well as on repeated ones.
        EXPECT_EQ(times, 1) << key.first << " " << key.second;
        if (key.first == "/level-log") {
            ++levelArrivals;
            EXPECT_LT(key.second, levels);
        }
    }
    EXPECT_EQ(arrivals.size(), std::size_t(sessions + retentions + levelArrivals));
    EXPECT_EQ(saved("DwhSessionLogapp_id"), std::to_string(sessions));
    // The sending run after the loop logs no session and so isn't counted.
    EXPECT_EQ(saved("Session_Count"), std::to_string(kRuns));
    EXPECT_GT(server.attemptCount(), server.acceptedCount()) << "the warehouse did fail some";
}

}  // namespace
}  // namespace tt::analytics::test
