#include <gtest/gtest.h>

#include "ViewFixture.h"

namespace tt::play::test {
namespace {

class ReduceMotion : public ViewFixture {
protected:
    // Frames from the tap onto tube 1 until every tube rests again.
    int framesOfPour() {
        tap(0);
        seconds(0.5f);
        tap(1);
        int frames = 0;
        while (!manager().AllTubesIdle() && frames < 60 * 30) {
            step();
            ++frames;
        }
        return frames;
    }
};

// 12|2 -> pouring the top 2 onto the 2 fills tube 1: a completed tube.
TEST_F(ReduceMotion, PoursTakeHalfAsLongAndACompletedTubeFadesItsCapInWithoutSparks) {
    ASSERT_TRUE(start("12;2;1;"));
    const int full = framesOfPour();
    EXPECT_GT(view(1).completionEffect().aliveCount(), 0u) << "sparks in full motion";

    session->board().SetReduceMotion(true);
    ASSERT_TRUE(start("12;2;1;"));
    const int reduced = framesOfPour();
    EXPECT_LE(reduced * 10, full * 6) << full << " frames, then " << reduced;
    EXPECT_EQ(view(1).completionEffect().aliveCount(), 0u) << "no sparks";
    EXPECT_TRUE(view(1).capShown());
}

}  // namespace
}  // namespace tt::play::test
