/*
 * Pins down the lifetime rules between a Signal and its subscriptions: a listener is called only
 * while its subscription is held and not disposed, and either side may go first.
 */
#include "sdk/game/Signal.h"

#include <vector>

#include <gtest/gtest.h>

#include "sdk/game/GameSignals.h"

namespace tt::sdk {
namespace {

TEST(SignalTest, ResubscribingWithThePreviousKeepsOneListener) {
    Signal<int> themeChanged;
    std::vector<int> seen;
    // Declared outside the loop so that each pass can hand in the subscription of the pass before;
    // without that, three listeners would remain.
    SignalSubscription<int> subscription;
    for (int shown = 0; shown < 3; ++shown)
        subscription = themeChanged.Subscribe([&](int id) { seen.push_back(id); }, &subscription);
    EXPECT_EQ(themeChanged.listenerCount(), 1u);
    themeChanged.Invoke(4);
    EXPECT_EQ(seen, std::vector<int>{4});
}

TEST(SignalTest, DisposeTwiceRemovesOnceAndDestructionDisposes) {
    Signal<> changed;
    int a = 0, b = 0;
    auto first = changed.Subscribe([&] { ++a; });
    auto second = changed.Subscribe([&] { ++b; });
    first.Dispose();
    first.Dispose();
    EXPECT_EQ(changed.listenerCount(), 1u);
    {
        // Leaving the scope disposes it; otherwise a would end at 100.
        auto third = changed.Subscribe([&] { a += 100; });
    }
    changed.Invoke();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST(SignalTest, ListenerDisposedDuringInvokeIsNotCalled) {
    Signal<> changed;
    int late = 0;
    // Declared before the first listener, which captures it by reference and disposes it once it
    // has been filled in below.
    SignalSubscription<> second;
    auto first = changed.Subscribe([&] { second.Dispose(); });
    second = changed.Subscribe([&] { ++late; });
    changed.Invoke();
    EXPECT_EQ(late, 0);
}

TEST(SignalTest, SubscriptionOutlivingItsSignalIsHarmless) {
    SignalSubscription<int> kept;
    {
        Signal<int> shortLived;
        kept = shortLived.Subscribe([](int) {});
    }
    EXPECT_FALSE(kept.active());
    // Disposing must also work when the signal is already destroyed.
    kept.Dispose();
}

TEST(SignalTest, GameWideSignalsAreShared) {
    int calls = 0;
    auto subscription = GameSignals::powerUpsChanged().Subscribe([&] { ++calls; });
    GameSignals::powerUpsChanged().Invoke();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tt::sdk
