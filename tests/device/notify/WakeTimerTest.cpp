// The timer that wakes a sleeping loop for a due reminder: fires once per arming, at the
// latest time it was given, and never after it was disarmed or destroyed.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "platform/foundation/time/WakeTimer.h"

namespace tt::platform {
namespace {

using namespace std::chrono_literals;

struct Fired {
    std::mutex lock;
    std::condition_variable changed;
    int count = 0;

    void fire() {
        {
            std::lock_guard guard(lock);
            ++count;
        }
        changed.notify_all();
    }
    bool waitFor(int wanted, std::chrono::milliseconds limit) {
        std::unique_lock guard(lock);
        return changed.wait_for(guard, limit, [&] { return count >= wanted; });
    }
    int seen() {
        std::lock_guard guard(lock);
        return count;
    }
};

TEST(WakeTimer, FiresOncePerArming) {
    Fired fired;
    WakeTimer timer([&] { fired.fire(); });
    timer.armIn(10ms);
    ASSERT_TRUE(fired.waitFor(1, 10s));
    EXPECT_FALSE(timer.armed());
    // A time already past fires at once.
    timer.armIn(-5s);
    ASSERT_TRUE(fired.waitFor(2, 10s));
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(2, fired.seen());
}

TEST(WakeTimer, ArmingAgainReplacesTheTime) {
    Fired fired;
    WakeTimer timer([&] { fired.fire(); });
    timer.armIn(1h);
    timer.armIn(10ms);
    ASSERT_TRUE(fired.waitFor(1, 10s));
    timer.armIn(10ms);
    timer.armIn(1h);
    EXPECT_FALSE(fired.waitFor(2, 100ms));
    EXPECT_TRUE(timer.armed());
}

TEST(WakeTimer, DisarmedOrDestroyedItStaysQuiet) {
    Fired fired;
    {
        WakeTimer timer([&] { fired.fire(); });
        timer.armIn(20ms);
        timer.disarm();
        EXPECT_FALSE(fired.waitFor(1, 100ms));
        timer.armIn(1h);
    }  // joins without waiting for the hour
    EXPECT_EQ(0, fired.seen());
}

}  // namespace
}  // namespace tt::platform
