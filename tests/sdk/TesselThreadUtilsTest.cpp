#include "sdk/TesselThreadUtils.h"

#include <stdexcept>

#include "SdkFixture.h"

namespace tt::sdk::test {
namespace {

using namespace std::chrono_literals;

class TesselThreadUtilsTest : public SdkFixture {
protected:
    // One scheduler check: the first frame checks at once, then each second of game time.
    void check() { runtime->update(1.0); }
};

TEST_F(TesselThreadUtilsTest, ExecuteWithNoWorkerStartsOneAtTheNextCheck) {
    std::atomic<bool> ran{false};
    ActionWarpPtr warp = TesselThreadUtils::Execute([&] { ran = true; });
    EXPECT_EQ(TesselThreadUtils::WorkerCount(), 0);
    EXPECT_FALSE(warp->IsDone());
    check();
    EXPECT_EQ(TesselThreadUtils::WorkerCount(), 1);
    ASSERT_TRUE(warp->Wait(30s));
    EXPECT_TRUE(ran.load());
    EXPECT_FALSE(warp->Exception().has_value());
}

TEST_F(TesselThreadUtilsTest, AFailingActionIsStoredInItsWarpAndLogged) {
    ActionWarpPtr warp =
        TesselThreadUtils::Execute([] { throw std::runtime_error("worker broke"); });
    check();
    ASSERT_TRUE(warp->Wait(30s));
    ASSERT_TRUE(warp->Exception().has_value());
    EXPECT_EQ(warp->Exception()->message, "worker broke");
    EXPECT_TRUE(
        eventually([&] { return log.count(TesselLogUtils::Level::Error, "worker broke") == 1; }));
}

TEST_F(TesselThreadUtilsTest, PoolGrowsWhileWorkWaitsAndAnIdleWorkerCountsAsResponsive) {
    Gate gate;
    std::atomic<int> started{0};
    auto blocker = [&] {
        ++started;
        gate.wait();
    };
    std::vector<ActionWarpPtr> warps{TesselThreadUtils::Execute(blocker)};
    check();
    ASSERT_TRUE(eventually([&] { return started.load() == 1; }));

    // The only worker is busy and has not answered for more than 2 s: a second one starts.
    warps.push_back(TesselThreadUtils::Execute(blocker));
    advanceClock(1000);
    check();
    EXPECT_EQ(TesselThreadUtils::WorkerCount(), 1) << "not stalled for 2 s yet";
    advanceClock(1500);
    check();
    EXPECT_EQ(TesselThreadUtils::WorkerCount(), 2);
    ASSERT_TRUE(eventually([&] { return started.load() == 2; }));

    gate.open();
    for (auto& warp : warps) ASSERT_TRUE(warp->Wait(30s));
    ASSERT_TRUE(eventually([&] { return TesselThreadUtils::IdleWorkerCount() == 2; }));

    // Idle workers sleep, yet count as responsive however stale the last answer is.
    advanceClock(60'000);
    for (int i = 0; i < 5; ++i) {
        ActionWarpPtr quick = TesselThreadUtils::Execute([] {});
        check();
        ASSERT_TRUE(quick->Wait(30s));
    }
    EXPECT_EQ(TesselThreadUtils::WorkerCount(), 2);
}

TEST_F(TesselThreadUtilsTest, PoolShrinksToFourIdleWorkers) {
    Gate gate;
    std::atomic<int> started{0};
    std::vector<ActionWarpPtr> warps;
    for (int i = 0; i < 6; ++i) {
        warps.push_back(TesselThreadUtils::Execute([&] {
            ++started;
            gate.wait();
        }));
    }
    for (int expected = 1; expected <= 6; ++expected) {
        advanceClock(3000);
        check();
        ASSERT_EQ(TesselThreadUtils::WorkerCount(), expected);
        ASSERT_TRUE(eventually([&] { return started.load() == expected; }));
    }
    gate.open();
    for (auto& warp : warps) ASSERT_TRUE(warp->Wait(30s));
    EXPECT_TRUE(eventually(
        [&] { return TesselThreadUtils::WorkerCount() == TesselThreadUtils::kIdleWorkerLimit; }));
    EXPECT_TRUE(eventually([&] { return TesselThreadUtils::IdleWorkerCount() == 4; }));
}

TEST_F(TesselThreadUtilsTest, QuitJoinsEveryWorkerAndDropsQueuedWork) {
    Gate gate;
    std::atomic<bool> started{false};
    ActionWarpPtr running = TesselThreadUtils::Execute([&] {
        started = true;
        gate.wait();
    });
    check();
    ASSERT_TRUE(eventually([&] { return started.load(); }));
    ActionWarpPtr queued = TesselThreadUtils::Execute([] {});

    std::thread opener([&] {
        std::this_thread::sleep_for(50ms);
        gate.open();
    });
    runtime->onQuit();  // returns once the running action has finished and its worker is joined
    opener.join();
    EXPECT_TRUE(running->IsDone());
    EXPECT_EQ(TesselThreadUtils::WorkerCount(), 0);
    ASSERT_TRUE(queued->IsDone());
    ASSERT_TRUE(queued->Exception().has_value());
    EXPECT_EQ(queued->Exception()->kind, TesselFailure::Kind::NotRunning);
    EXPECT_EQ(TesselThreadUtils::Execute([] {})->Exception()->kind,
              TesselFailure::Kind::NotRunning);
}

TEST_F(TesselThreadUtilsTest, SchedulerPausesWithGameTime) {
    std::atomic<int> runs{0};
    ASSERT_TRUE(TesselThreadUtils::Schedule(
        "job", [&] { ++runs; }, 5s));
    runtime->update(0.0);  // the first frame checks at once
    ASSERT_TRUE(eventually([&] { return runs.load() == 1; }));

    // Time scale 0: game time stands still, so no check runs however long the wall clock goes.
    advanceClock(60'000);
    for (int i = 0; i < 200; ++i) runtime->update(0.0);
    ActionWarpPtr probe = TesselThreadUtils::Execute([] {});
    ASSERT_TRUE(probe->Wait(30s));  // let the worker settle so nothing is in flight
    EXPECT_EQ(runs.load(), 1);

    // One second of game time: the next check queues it again.
    runtime->update(0.5);
    runtime->update(0.5);
    EXPECT_TRUE(eventually([&] { return runs.load() == 2; }));
}

TEST_F(TesselThreadUtilsTest, ALongJobRunsAgainOnlyAfterItFinishedAndItsPeriodPassed) {
    Gate gate;
    std::atomic<int> runs{0};
    std::atomic<bool> blockFirst{true};
    TesselThreadUtils::Schedule(
        "slow",
        [&] {
            ++runs;
            if (blockFirst.exchange(false)) gate.wait();
        },
        5s);
    check();
    ASSERT_TRUE(eventually([&] { return runs.load() == 1; }));

    for (int i = 0; i < 12; ++i) {
        advanceClock(1000);
        check();
    }
    EXPECT_EQ(runs.load(), 1) << "never twice at once";
    gate.open();
    // Finished and more than 5 s since it was queued: the next check queues it.
    ASSERT_TRUE(eventually([&] {
        check();
        return runs.load() == 2;
    }));
}

TEST_F(TesselThreadUtilsTest, SchedulingTheSameKeyAgainOnlyChangesThePeriod) {
    std::atomic<int> first{0};
    std::atomic<int> second{0};
    TesselThreadUtils::Schedule(
        "job", [&] { ++first; }, 1000s);
    TesselThreadUtils::Schedule(
        "job", [&] { ++second; }, 2s);
    check();
    ASSERT_TRUE(eventually([&] { return first.load() == 1; }));
    advanceClock(2500);
    EXPECT_TRUE(eventually([&] {
        check();
        return first.load() == 2;
    })) << "the second period (2 s) applies";
    EXPECT_EQ(second.load(), 0) << "one entry, the first action";
}

}  // namespace
}  // namespace tt::sdk::test
