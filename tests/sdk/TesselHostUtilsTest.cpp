/*
 * Checks how work is handed to the main thread: Trigger queues an action for a later frame,
 * TriggerSync waits for the action's result, and DoRoutine calls a function once per frame until
 * it is done. In the fixture tests the test's own thread made the runtime and counts as the main
 * thread, so queued work runs only when the test calls update(), directly or through pumpUntil().
 * A failure comes back as a TesselFailure whose kind tells a throwing action from a timeout and
 * from a runtime that is not running.
 */
#include "sdk/TesselHostUtils.h"

#include <stdexcept>

#include "SdkFixture.h"

namespace tt::sdk::test {
namespace {

using Kind = TesselFailure::Kind;

class TesselHostUtilsTest : public SdkFixture {};

// The game's own one-second limit.
class TesselHostUtilsTimeoutTest : public SdkFixture {
protected:
    // Replaces the fixture's 20000 ms wait, so the timeout test ends after about a second.
    TesselHostUtilsTimeoutTest() : SdkFixture(1000) {}
};

TEST_F(TesselHostUtilsTest, TriggeredActionsRunOnePerFrameInOrder) {
    std::vector<int> ran;
    for (int i = 0; i < 10; ++i) TesselHostUtils::Trigger([&ran, i] { ran.push_back(i); });
    EXPECT_TRUE(ran.empty()) << "Trigger on the main thread runs in a later frame";
    for (int frame = 1; frame <= 10; ++frame) {
        // One update runs one action, so after frame 3 the list holds 0, 1 and 2.
        runtime->update(0.016);
        ASSERT_EQ(ran.size(), static_cast<std::size_t>(frame));
    }
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(TesselHostUtilsTest, FailureOfATriggeredActionGoesToItsCallback) {
    std::string seen;
    TesselHostUtils::Trigger([] { throw std::runtime_error("boom"); },
                             [&](const TesselFailure& failure) { seen = failure.message; });
    // Without a callback the failure is dropped; it must not escape from update(), or the test
    // would fail there. Two queued actions need the two updates below.
    TesselHostUtils::Trigger([] { throw std::runtime_error("dropped"); });
    runtime->update(0.016);
    runtime->update(0.016);
    EXPECT_EQ(seen, "boom");
}

TEST_F(TesselHostUtilsTest, TriggerSyncOnTheMainThreadRunsAtOnce) {
    bool ran = false;
    // The main thread cannot wait for a frame that it has to run itself, so the action runs inside
    // the call.
    TesselStatus status = TesselHostUtils::TriggerSync([&] { ran = true; });
    EXPECT_TRUE(status.ok);
    EXPECT_TRUE(ran);

    std::string seen;
    status =
        TesselHostUtils::TriggerSync([] { throw std::runtime_error("bad"); },
                                     [&](const TesselFailure& failure) { seen = failure.message; });
    // The same failure is reported twice, in the returned status and through the callback.
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.failure.kind, Kind::ActionFailed);
    EXPECT_EQ(seen, "bad");
}

TEST_F(TesselHostUtilsTest, TriggerSyncFromAnotherThreadReturnsAfterTheActionFinished) {
    std::atomic<bool> callerDone{false};
    int written = 0;  // main thread writes, caller reads after TriggerSync: must be ordered
    TesselStatus status;
    int seenByCaller = -1;
    std::thread caller([&] {
        status = TesselHostUtils::TriggerSync([&] {
            // The pause makes an early return visible: the caller would then read 0 instead of 42.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            written = 42;
        });
        seenByCaller = written;
        callerDone = true;
    });
    // Pumping must come before the join, since the action runs in update() on this thread and the
    // caller waits for it.
    EXPECT_TRUE(pumpUntil([&] { return callerDone.load(); }));
    caller.join();
    EXPECT_TRUE(status.ok);
    EXPECT_EQ(seenByCaller, 42);
}

TEST_F(TesselHostUtilsTest, TriggerSyncFromAnotherThreadPassesTheFailureOn) {
    std::atomic<bool> callerDone{false};
    TesselStatus status;
    std::thread caller([&] {
        status =
            TesselHostUtils::TriggerSync([] { throw std::runtime_error("main thread said no"); });
        callerDone = true;
    });
    EXPECT_TRUE(pumpUntil([&] { return callerDone.load(); }));
    caller.join();
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.failure.kind, Kind::ActionFailed);
    EXPECT_EQ(status.failure.message, "main thread said no");
}

TEST_F(TesselHostUtilsTimeoutTest, TriggerSyncTimesOutWhileTheMainThreadIsBlockedAndRunsLater) {
    std::atomic<bool> ran{false};
    TesselStatus status;
    // The main thread (this one) does not pump while the caller waits.
    std::thread caller([&] { status = TesselHostUtils::TriggerSync([&] { ran = true; }); });
    // Joining without a single update() lets the caller's wait run out.
    caller.join();
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.failure.kind, Kind::ThreadTimeout);
    EXPECT_EQ(status.failure.message, "Tessel Game Object processing not responding");
    EXPECT_FALSE(ran.load());
    // A request that timed out still runs later, so what its action captures must outlive the
    // TriggerSync call; here ran is a local of the test.
    runtime->update(0.016);
    EXPECT_TRUE(ran.load()) << "the request stays queued and runs when the main thread is back";
}

TEST_F(TesselHostUtilsTest, AfterQuitOtherThreadsAreRefusedAtOnce) {
    runtime->onQuit();
    TesselStatus status;
    std::thread caller([&] { status = TesselHostUtils::TriggerSync([] {}); });
    // Nothing is pumped, so the refusal has to come without the main thread; a queued request
    // would end as ThreadTimeout instead.
    caller.join();
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.failure.kind, Kind::NotRunning);
}

TEST_F(TesselHostUtilsTest, IsMainThreadKnowsTheThreadThatMadeTheRuntime) {
    EXPECT_TRUE(TesselHostUtils::IsMainThread());
    // Starts as true, so the check fails unless the worker really writes false.
    bool other = true;
    std::thread([&] { other = TesselHostUtils::IsMainThread(); }).join();
    EXPECT_FALSE(other);
}

// A plain TEST, because the fixture would create a runtime.
TEST(TesselHostUtilsNoRuntime, IsMainThreadWithoutRuntimeThrowsThreadException) {
    try {
        TesselHostUtils::IsMainThread();
        FAIL() << "expected ThreadException";
    } catch (const ThreadException& failure) {
        EXPECT_STREQ(failure.what(), "No Main Thread to compare");
    }
    std::string seen;
    // Here Trigger does not throw: it reports through the callback before it returns, so seen can
    // be read right after.
    TesselHostUtils::Trigger([] {},
                             [&](const TesselFailure& failure) {
                                 EXPECT_EQ(failure.kind, Kind::NotRunning);
                                 seen = failure.message;
                             });
    EXPECT_FALSE(seen.empty());
}

TEST_F(TesselHostUtilsTest, RoutinesAreSteppedEveryFrameUntilTheyFinish) {
    double total = 0;
    int steps = 0;
    TesselHostUtils::DoRoutine([&](double delta) {
        total += delta;
        // Returning true asks for another frame. The third step returns false, so three of the six
        // updates count: 3 * 0.5 = 1.5.
        return ++steps < 3;
    });
    for (int i = 0; i < 6; ++i) runtime->update(0.5);
    EXPECT_EQ(steps, 3);
    EXPECT_DOUBLE_EQ(total, 1.5);
}

}  // namespace
}  // namespace tt::sdk::test
