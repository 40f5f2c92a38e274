/*
 * Brings boards to a chosen moment and compares what is drawn with a picture known by name. Each
 * test steps a set time, or settles, before picture(), because the result depends on the exact
 * frame reached. Where the moment matters, the state is checked first, so a timing change is told
 * apart from a drawing change.
 */
#include "ViewFixture.h"

namespace tt::play::test {
namespace {

class BoardPicture : public ViewFixture {};

TEST_F(BoardPicture, BoardAtRest) {
    ASSERT_TRUE(start("0121;2301;3320;1023;----;----"));
    step(10);
    EXPECT_TRUE(picture("view_board_rest"));
}

TEST_F(BoardPicture, TubeTiltedMidPourWithItsStream) {
    ASSERT_TRUE(start("0111;1---;3323;2230"));
    tap(0);
    seconds(0.3f);
    tap(1);
    seconds(1.3f);  // flown across, two of its three units poured... one still flowing
    EXPECT_EQ(BeakerViewState::Pouring, view(0).state());
    EXPECT_TRUE(view(0).streamShown());
    EXPECT_TRUE(picture("view_pouring"));
}

TEST_F(BoardPicture, SpecialLevelHidesAllButTheTopRun) {
    ASSERT_TRUE(start("1122;2211;3312;3---;----", true));
    step(10);
    EXPECT_TRUE(picture("view_hidden_units"));
}

TEST_F(BoardPicture, ThreeRowBoard) {
    // Bars separate the rows, and the text uses every colour code from 0 to e.
    ASSERT_TRUE(start("0123;4567;89ab|cde0;1234;5678|9abc;de--;----"));
    step(10);
    EXPECT_TRUE(picture("view_three_rows"));
}

TEST_F(BoardPicture, CompletedTubeWithItsCap) {
    ASSERT_TRUE(start("2111;1---;3322;3---"));
    tap(0);
    seconds(0.2f);
    tap(1);
    settle();
    seconds(0.8f);  // the cap has dropped and the sparks have faded
    EXPECT_TRUE(view(1).capShown());
    EXPECT_TRUE(picture("view_completed_cap"));
}

}  // namespace
}  // namespace tt::play::test
