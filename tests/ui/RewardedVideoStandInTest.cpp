/*
 * Plays the rewarded video frame by frame and counts two callbacks, one for the payment and one
 * for the closing. Running to the end calls both, while closing early calls only the second.
 */
#include "UiFixture.h"

namespace tt::ui::test {
namespace {

using RewardedVideo = UiFixture;

TEST_F(RewardedVideo, PaysWhenItsCountdownEndsEvenWhileTimeIsFrozen) {
    int paid = 0, closed = 0;
    screens->pause->Hold(this, true);  // a time-freezing pop-up is open
    ASSERT_TRUE(video().ShowRewarded(
        ads::RewardFor::AddTime, [&] { ++paid; }, [&] { ++closed; }));
    EXPECT_EQ(video().purpose(), "AddTime");
    EXPECT_FALSE(
        video().ShowRewarded(ads::RewardFor::SkipLevel, [&] { paid += 10; }));  // one at a time
    // 58 of 60 frames leave about 2/60 s; the tolerance of 1.5/60 allows the countdown to be a
    // frame off. Three more frames make 61, just past the end.
    frames(58);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(video().showing());
    EXPECT_NEAR(video().remaining(), 2.0f / 60.0f, 1.5f / 60.0f);
    frames(3);  // the one-second countdown is over
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(video().node().activeSelf());
    screens->pause->Release(this);
}

TEST_F(RewardedVideo, ClosedEarlyItPaysNothingButSaysItClosed) {
    int paid = 0, closed = 0;
    video().ShowRewarded(
        "Hint", [&] { ++paid; }, [&] { ++closed; });
    frames(20);
    video().CloseEarly();
    // 20 + 60 frames go beyond the original end, so a payment that was merely delayed would show
    // up here.
    frames(60);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(video().shownCount(), 1);
    EXPECT_EQ(video().paidCount(), 0);
    // The next one plays again from the start.
    video().ShowRewarded("Hint", [&] { ++paid; });
    EXPECT_FLOAT_EQ(video().remaining(), video().seconds);
}

}  // namespace
}  // namespace tt::ui::test
