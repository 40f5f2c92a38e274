/*
 * Feeds chosen frame lengths to advance and reads the clock back, so no real waiting is involved.
 * Game time follows the scale while real time ignores it, and each test starts from a clock of its
 * own.
 */
#include "platform/engine/time/Time.h"

#include <limits>

#include <gtest/gtest.h>

namespace tt::platform {
namespace {

TEST(Time, ScaleZeroStopsGameTimeButNotRealTime) {
    Time t;
    t.advance(0.25);
    t.advance(0.25);
    t.setTimeScale(0.0f);
    t.advance(0.25);
    EXPECT_FLOAT_EQ(t.deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(t.time(), 0.5);
    EXPECT_DOUBLE_EQ(t.unscaledTime(), 0.75);
    EXPECT_EQ(t.frameCount(), 3u);
}

TEST(Time, BadDeltasAndScalesAreRefused) {
    Time t;
    t.setTimeScale(2.0f);
    t.setTimeScale(-1.0f);
    t.setTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(t.timeScale(), 2.0f);
    t.advance(-1.0);
    t.advance(std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(t.unscaledTime(), 0.0);
    // A long stall is capped in game time only.
    t.advance(10.0);
    // With scale 2, the expected 2/3 s is a third of a second doubled, although the frame took 10
    // s.
    EXPECT_NEAR(t.deltaTime(), 2.0f / 3.0f, 1e-6f);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), 10.0f);
}

TEST(Time, FixedStepsAddUpExactlyEnough) {
    Time t;
    for (int i = 0; i < 60; ++i) t.advance(1.0 / 60.0);
    EXPECT_NEAR(t.time(), 1.0, 1e-9);
    EXPECT_FLOAT_EQ(t.deltaTime(), 1.0f / 60.0f);
}

}  // namespace
}  // namespace tt::platform
