/*
 * Steps DelayRoutines by hand, without a real clock, to pin down when delayed callbacks run. Tick
 * takes the game time first and the real time second, while EndOfFrame serves the one-frame
 * delays.
 */
#include "sdk/game/DelayRoutines.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tt::sdk {
namespace {

TEST(DelayRoutinesTest, GameTimeStopsWithTheTimeScaleRealTimeDoesNot) {
    DelayRoutines delays;
    OwnerToken owner;
    std::vector<std::string> ran;
    delays.DelayByTime(2, owner.ref(), [&] { ran.push_back("game"); });
    delays.DelayByRealTime(2, owner.ref(), [&] { ran.push_back("real"); });

    // Time scale 0: the game clock does not move, the real one does.
    for (int frame = 0; frame < 150; ++frame) delays.Tick(0.0f, 1.0f / 60.0f);
    // 150 frames of 1/60 s are 2.5 s of real time, past the 2 s delay, while game time is still 0.
    EXPECT_EQ(ran, std::vector<std::string>{"real"});

    // 119 frames make about 1.98 s of game time, just short of 2 s; the next one brings the
    // callback due.
    for (int frame = 0; frame < 119; ++frame) delays.Tick(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_EQ(ran.size(), 1u);
    delays.Tick(1.0f / 60.0f, 1.0f / 60.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"real", "game"}));
    EXPECT_EQ(delays.pendingCount(), 0u);
}

TEST(DelayRoutinesTest, OwnerGoneOrRenewedOrNoCallbackRunsNothing) {
    DelayRoutines delays;
    int runs = 0;
    auto owner = std::make_unique<OwnerToken>();
    delays.DelayByTime(1, owner->ref(), [&] { ++runs; });
    owner.reset();

    OwnerToken pooled;
    delays.DelayByTime(1, pooled.ref(), [&] { ++runs; });
    // Renewing cuts off references taken before it, while the one taken afterwards counts.
    pooled.renew();
    delays.DelayByTime(1, pooled.ref(), [&] { runs += 10; });

    delays.DelayByTime(1, OwnerRef{}, [&] { runs += 100; });  // no owner: always runs
    delays.DelayByTime(1, OwnerRef{}, nullptr);
    delays.Tick(1, 1);
    // 10 from the renewed owner plus 100 from the ownerless delay; either dropped callback would
    // add 1.
    EXPECT_EQ(runs, 110);
}

TEST(DelayRoutinesTest, OwnerEndedByAnEarlierCallbackOfTheSameFrame) {
    DelayRoutines delays;
    auto owner = std::make_unique<OwnerToken>();
    bool second = false;
    // Both fall due in the same Tick, so the owner has to be checked right before its callback,
    // not once per frame.
    delays.DelayByTime(0.5f, OwnerRef{}, [&] { owner.reset(); });
    delays.DelayByTime(0.5f, owner->ref(), [&] { second = true; });
    delays.Tick(1, 1);
    EXPECT_FALSE(second);
}

TEST(DelayRoutinesTest, DelaysAskedForInsideACallbackStartNextFrame) {
    DelayRoutines delays;
    std::vector<int> order;
    delays.DelayByTime(0, OwnerRef{}, [&] {
        order.push_back(1);
        delays.DelayByTime(0, OwnerRef{}, [&] { order.push_back(2); });
    });
    delays.Tick(0.016f, 0.016f);
    EXPECT_EQ(order, std::vector<int>{1});
    delays.Tick(0.016f, 0.016f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(DelayRoutinesTest, OneFrameRunsAtEndOfFrame) {
    DelayRoutines delays;
    int runs = 0;
    delays.DelayOneFrame([&] {
        ++runs;
        delays.DelayOneFrame([&] { runs += 10; });
    });
    delays.Tick(0.016f, 0.016f);
    // Tick leaves one-frame delays alone. The nested one waits for the second EndOfFrame, giving 1
    // and then 11.
    EXPECT_EQ(runs, 0);
    delays.EndOfFrame();
    EXPECT_EQ(runs, 1);
    delays.EndOfFrame();
    EXPECT_EQ(runs, 11);
}

}  // namespace
}  // namespace tt::sdk
