/*
 * Checks the arithmetic that places tubes and fits the camera, with numbers small enough to work
 * out by hand. The first tests cover the positions of tubes in a row, the heights of rows and the
 * size of the board. That size is then the box the camera has to show, first through the plain
 * functions and then through CameraAutoScale, which moves towards a new size over several steps.
 * The last test holds short tables for sounds, fill levels, durations and the background.
 */
#include "play/BoardLayout.h"

#include <cmath>

#include <gtest/gtest.h>

namespace tt::play {
namespace {

TEST(BoardLayoutTest, RowsAreCentredOrLeftAlone) {
    DataBeakerCountConfig config;
    // The list is indexed by the number of tubes in the row: 2 tubes stand 2.0 apart and 3 tubes
    // 1.5 apart, with the middle of the row at 0. So 2 tubes give -1 and 1.
    config.tubeSpacing = {0, 0, 2.0f, 1.5f};
    EXPECT_EQ(LayOutRowX(config, 2), (std::vector<float>{-1.0f, 1.0f}));
    EXPECT_EQ(LayOutRowX(config, 3), (std::vector<float>{-1.5f, 0.0f, 1.5f}));
    // A row without tubes gives no positions at all, the same answer as a count the list has no
    // entry for.
    EXPECT_FALSE(LayOutRowX(config, 0));
    EXPECT_FALSE(LayOutRowX(config, 4));  // past the spacing list
}

TEST(BoardLayoutTest, RowHeights) {
    struct Case {
        RowCounts rows;
        std::array<float, 2> firstTwo;
    } cases[] = {{{4, 0, 0}, {0, -2}}, {{2, 2, 0}, {2, -2}}, {{3, 3, 1}, {4, 0}}};
    // Filled rows stand 4 apart, twice the 2.0 passed in, and are centred on 0: two rows at 2 and
    // -2, three at 4, 0 and -4. A single row sits at 0, and the empty row after it still gets a
    // height, -2.
    for (const auto& c : cases) {
        auto ys = LayOutRowsY(c.rows, 2.0f);
        EXPECT_FLOAT_EQ(ys[0], c.firstTwo[0]);
        EXPECT_FLOAT_EQ(ys[1], c.firstTwo[1]);
    }
    EXPECT_FLOAT_EQ(LayOutRowsY({3, 3, 1}, 2.0f)[2], -4.0f);
}

TEST(BoardLayoutTest, BoardSizeUsesTheLongestRow) {
    const auto& twoRows = DefaultCountConfigs()[1];
    EXPECT_EQ(twoRows.GetBoardSize({5, 3, 0}),
              (BoardSize{twoRows.boardWidths[5], twoRows.boardHeight}));
    // A row of 40 is far past the table and takes the last width in it.
    EXPECT_EQ(twoRows.GetBoardSize({40, 0, 0}).width, twoRows.boardWidths.back());
    // Addresses are compared: ConfigForRows must hand out the entry of the table itself, and 7
    // rows, more than there are entries for, land on index 2.
    EXPECT_EQ(&ConfigForRows(DefaultCountConfigs(), 7), &DefaultCountConfigs()[2]);
    for (const auto& config : DefaultCountConfigs()) {
        // Every row the extra tube may reach (7 tubes) must be laid out.
        EXPECT_GT(config.tubeSpacing.size(), 7u);
        EXPECT_EQ(config.boardWidths.size(), config.tubeSpacing.size());
    }
}

TEST(BoardLayoutTest, CameraSizeCoversOrContains) {
    // aspect is height over width, and size is half the height shown. The two candidates are half
    // the box height and half the width times aspect; cover takes the smaller, contain the larger.
    // For a 10 by 30 box at aspect 2 these are 15 and 10.
    struct Case {
        BoardSize box;
        float aspect;
        bool cover;
        float size;
    } cases[] = {
        {{10, 10}, 2.0f, true, 5.0f},    // tall screen, cover: the box height fills it
        {{10, 10}, 2.0f, false, 10.0f},  // contain: the width must fit, so show more height
        {{10, 30}, 2.0f, true, 10.0f},   // box taller than the screen: cover cuts it
        {{10, 30}, 2.0f, false, 15.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ComputeCameraSize(c.box, c.aspect, c.cover), c.size);
}

TEST(BoardLayoutTest, SmoothFitApproachesWithoutJumpingAndResizeRefitsAtOnce) {
    CameraAutoScale camera(720, 1280, {10, 10}, false);
    float start = camera.cameraSize();
    // The width decides here, so the size goes from about 8.9 (10 * 1280 / 720 / 2) towards about
    // 12.4 (14 in place of 10).
    camera.FitSmooth({14, 10});
    float target = camera.targetCameraSize();
    ASSERT_GT(target, start);
    camera.Step(1.0f / 60.0f, 720, 1280);
    EXPECT_GT(camera.cameraSize(), start);
    EXPECT_LT(camera.cameraSize(), target);
    // 120 steps are two seconds. By then the size must have arrived at the target, not just be
    // close to it.
    for (int i = 0; i < 120; ++i) camera.Step(1.0f / 60.0f, 720, 1280);
    EXPECT_FLOAT_EQ(camera.cameraSize(), target);
    // The window became square.
    EXPECT_TRUE(camera.Step(1.0f / 60.0f, 1000, 1000));
    // At aspect 1 the 14 wide box needs a size of 7. The resize takes effect in a single step,
    // without smoothing, and a square window does not count as portrait.
    EXPECT_FLOAT_EQ(camera.cameraSize(), ComputeCameraSize({14, 10}, 1.0f, false));
    EXPECT_FALSE(camera.portrait());
}

// The box always fits whole into the part of the screen the screens over it leave free, and
// its centre is that part's centre, for tall, short and wide windows.
TEST(BoardLayoutTest, TheBoxFitsWholeIntoTheFreePartOfTheScreen) {
    struct Case {
        int width, height;
        ScreenInsets covered;
        BoardSize box;
    };
    const Case cases[] = {
        {720, 1280, {138, 265, 0, 0}, {11.1f, 18.0f}},
        {720, 1000, {120, 230, 0, 0}, {11.1f, 18.0f}},
        {1280, 720, {148, 245, 0, 0}, {11.1f, 18.0f}},
        {720, 1280, {0, 0, 0, 0}, {20.0f, 8.0f}},
        {1000, 1000, {50, 400, 30, 10}, {6.0f, 13.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const float size = ComputeFreeCameraSize(c.box, c.width, c.height, c.covered, false);
        // The camera shows 2 * size world units over the full window height, covered parts
        // included, and the scale is the same across.
        const float pixelsPerUnit = static_cast<float>(c.height) / (2.0f * size);
        const float freeW = static_cast<float>(c.width) - c.covered.left - c.covered.right;
        const float freeH = static_cast<float>(c.height) - c.covered.top - c.covered.bottom;
        EXPECT_LE(c.box.width * pixelsPerUnit, freeW + 0.01f);
        EXPECT_LE(c.box.height * pixelsPerUnit, freeH + 0.01f);
        // One side fits exactly: the box is as large as it can be.
        EXPECT_TRUE(std::fabs(c.box.width * pixelsPerUnit - freeW) < 0.01f ||
                    std::fabs(c.box.height * pixelsPerUnit - freeH) < 0.01f);
        // The board's centre (world 0, 0) shows at the free part's centre.
        const CameraOffset at = FreeAreaCameraOffset(size, c.width, c.height, c.covered);
        // The world's origin moves against the camera: an offset to the right shows it further
        // left, hence the minus. Heights count from the bottom of the window, as the comparison
        // with covered.bottom needs.
        const float centreX = static_cast<float>(c.width) * 0.5f - at.x * pixelsPerUnit;
        const float centreY = static_cast<float>(c.height) * 0.5f - at.y * pixelsPerUnit;
        EXPECT_NEAR(c.covered.left + freeW * 0.5f, centreX, 0.01f);
        EXPECT_NEAR(c.covered.bottom + freeH * 0.5f, centreY, 0.01f);
    }
}

TEST(BoardLayoutTest, ANewFreePartRefitsAtOnceAndAnExtraTubeStillSmoothly) {
    CameraAutoScale camera(720, 1280, {10, 10}, false);
    camera.FitNow({11.1f, 18.0f});
    const float whole = camera.cameraSize();
    camera.SetInsets({138, 265, 0, 0});
    // SetInsets takes effect with the next Step, which reports the change and goes to the new size
    // at once.
    EXPECT_TRUE(camera.Step(1.0f / 60.0f, 720, 1280));
    EXPECT_GT(camera.cameraSize(), whole) << "a bar over the bottom shows more of the world";
    EXPECT_FLOAT_EQ(camera.cameraSize(),
                    ComputeFreeCameraSize({11.1f, 18.0f}, 720, 1280, {138, 265, 0, 0}, false));
    // A camera that is moved down shows the board higher up.
    EXPECT_LT(camera.offset().y, 0.0f) << "the board shows above the screen's middle";
    camera.FitSmooth({20.0f, 18.0f});  // wider than the free part: the width now decides
    camera.Step(1.0f / 60.0f, 720, 1280);
    EXPECT_LT(camera.cameraSize(), camera.targetCameraSize()) << "about 0.1 s of smoothing";
    for (int i = 0; i < 120; ++i) camera.Step(1.0f / 60.0f, 720, 1280);
    EXPECT_FLOAT_EQ(camera.cameraSize(), camera.targetCameraSize());
}

TEST(BoardLayoutTest, SmallTables) {
    struct Clip {
        // The index is count - 1, held within the clips there are: 12 units with 4 clips play clip
        // 3, and a count of 0 plays clip 0. With no clips the answer is -1.
        int count, clips, index;
    } clips[] = {{1, 4, 0}, {4, 4, 3}, {5, 4, 3}, {12, 4, 3}, {0, 4, 0}, {2, 0, -1}};
    for (const auto& c : clips) EXPECT_EQ(PourClipIndex(c.count, c.clips), c.index) << c.count;

    struct Drain {
        // The levels fit unit + 1 - count, never below 0, with the sign of count ignored: unit 3
        // with count 2 gives 2, unit 2 with count -2 gives 1.
        int unit, count, level;
    } drains[] = {{0, 1, 0}, {1, 1, 1}, {0, 2, 0}, {1, 2, 0}, {0, 3, 0}, {3, 2, 2}, {2, -2, 1}};
    for (const auto& d : drains)
        EXPECT_EQ(DrainFillLevel(d.unit, d.count), d.level) << d.unit << "," << d.count;

    // Durations are held between 0.2 and 0.5; a distance of 9 falls between the two, at 0.3.
    EXPECT_FLOAT_EQ(MoveDuration(0.3f), 0.2f);
    EXPECT_FLOAT_EQ(MoveDuration(100.0f), 0.5f);
    EXPECT_FLOAT_EQ(MoveDuration(9.0f), 0.3f);

    Scale3 scale = BackgroundScale(8.0f, 2.0f, 4.0f, 16.0f);
    // The exact ratio is 2, and the small addition makes the picture slightly wider than that.
    EXPECT_FLOAT_EQ(scale.x, 8.0f / 2.0f * 2.0f / 4.0f + 0.001f);
    EXPECT_FLOAT_EQ(scale.y, 1.0f);
}

}  // namespace
}  // namespace tt::play
