/*
 * Checks how pause, focus loss and quit reach the listeners registered through TesselHostUtils.
 * The tests register lambdas under an owner name and then call the runtime's onPause, onFocus or
 * onQuit themselves. Listeners have run when that call returns, so results are read without
 * pumping frames. Pause and focus share one stopped state, which decides whether a signal is
 * passed on.
 */
#include <stdexcept>

#include "SdkFixture.h"
#include "sdk/TesselHostUtils.h"

namespace tt::sdk::test {
namespace {

class ListenerTest : public SdkFixture {};

TEST_F(ListenerTest, StopListenersRunByAscendingPriorityAndOneOwnerRegistersOnce) {
    std::vector<std::string> order;
    EXPECT_TRUE(TesselHostUtils::OnGameStop("A", 99, [&] { order.push_back("A99"); }));
    EXPECT_TRUE(TesselHostUtils::OnGameStop("B", 0, [&] { order.push_back("B0"); }));
    EXPECT_TRUE(TesselHostUtils::OnGameStop("C", 2, [&] { order.push_back("C2"); }));
    // B already holds priority 0, so this call returns false and B1 never shows up in the order
    // below.
    EXPECT_FALSE(TesselHostUtils::OnGameStop("B", 1, [&] { order.push_back("B1"); }))
        << "first one wins";
    runtime->onPause(true);
    EXPECT_EQ(order, (std::vector<std::string>{"B0", "C2", "A99"}));
}

TEST_F(ListenerTest, EachStopIsFollowedByExactlyOneContinue) {
    int stops = 0;
    int continues = 0;
    TesselHostUtils::OnGameStop("Counter", 0, [&] { ++stops; });
    TesselHostUtils::OnGameContinue("Counter", 0, [&] { ++continues; });

    runtime->onPause(true);
    // The pause has already stopped the game, so losing focus as well adds no second stop.
    runtime->onFocus(false);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(TesselHostUtils::IsGameStopped());
    runtime->onPause(false);
    runtime->onFocus(true);
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(log.countAny("On Game Stop"), 1);
    EXPECT_EQ(log.countAny("On Game Continue"), 1);

    // The game is running again here, so quitting adds a stop: 1 + 1 = 2.
    runtime->onQuit();
    EXPECT_EQ(stops, 2) << "quit while playing reports a stop";
    EXPECT_EQ(log.countAny("On Game Quit"), 1);
}

TEST_F(ListenerTest, QuitAfterAStopDoesNotRunTheListenersAgain) {
    int stops = 0;
    TesselHostUtils::OnGameStop("Counter", 0, [&] { ++stops; });
    runtime->onPause(true);
    // The stop was already reported by the pause, so quit leaves the count at 1.
    runtime->onQuit();
    EXPECT_EQ(stops, 1);
}

TEST_F(ListenerTest, AFailingListenerIsLoggedAndTheRestStillRun) {
    bool later = false;
    TesselHostUtils::OnGameStop("Bad", 0, [] { throw std::runtime_error("listener broke"); });
    // Priority 5 places this listener after the one that throws, so it proves that the run goes on
    // past a failure.
    TesselHostUtils::OnGameStop("Good", 5, [&] { later = true; });
    runtime->onPause(true);
    EXPECT_TRUE(later);
    EXPECT_EQ(log.count(TesselLogUtils::Level::Error, "listener broke"), 1);
}

TEST_F(ListenerTest, ListenersMayBeRegisteredFromAWorkerThread) {
    std::atomic<int> stops{0};
    // The join ensures the registration is finished before the focus is lost.
    std::thread([&] { TesselHostUtils::OnGameStop("FromWorker", 3, [&] { ++stops; }); }).join();
    runtime->onFocus(false);
    EXPECT_EQ(stops.load(), 1);
}

}  // namespace
}  // namespace tt::sdk::test
