#include "play/BoardLayout.h"

#include <gtest/gtest.h>

namespace tt::play {
namespace {

TEST(BoardLayoutTest, RowsAreCentredOrLeftAlone) {
    DataBeakerCountConfig config;
    config.tubeSpacing = {0, 0, 2.0f, 1.5f};
    EXPECT_EQ(LayOutRowX(config, 2), (std::vector<float>{-1.0f, 1.0f}));
    EXPECT_EQ(LayOutRowX(config, 3), (std::vector<float>{-1.5f, 0.0f, 1.5f}));
    EXPECT_FALSE(LayOutRowX(config, 0));
    EXPECT_FALSE(LayOutRowX(config, 4));  // past the spacing list
}

TEST(BoardLayoutTest, RowHeights) {
    struct Case {
        RowCounts rows;
        std::array<float, 2> firstTwo;
    } cases[] = {{{4, 0, 0}, {0, -2}}, {{2, 2, 0}, {2, -2}}, {{3, 3, 1}, {4, 0}}};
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
    EXPECT_EQ(twoRows.GetBoardSize({40, 0, 0}).width, twoRows.boardWidths.back());
    EXPECT_EQ(&ConfigForRows(DefaultCountConfigs(), 7), &DefaultCountConfigs()[2]);
    for (const auto& config : DefaultCountConfigs()) {
        // Every row the extra tube may reach (7 tubes) must be laid out.
        EXPECT_GT(config.tubeSpacing.size(), 7u);
        EXPECT_EQ(config.boardWidths.size(), config.tubeSpacing.size());
    }
}

TEST(BoardLayoutTest, CameraSizeCoversOrContains) {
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
    camera.FitSmooth({14, 10});
    float target = camera.targetCameraSize();
    ASSERT_GT(target, start);
    camera.Step(1.0f / 60.0f, 720, 1280);
    EXPECT_GT(camera.cameraSize(), start);
    EXPECT_LT(camera.cameraSize(), target);
    for (int i = 0; i < 120; ++i) camera.Step(1.0f / 60.0f, 720, 1280);
    EXPECT_FLOAT_EQ(camera.cameraSize(), target);
    // The window became square.
    EXPECT_TRUE(camera.Step(1.0f / 60.0f, 1000, 1000));
    EXPECT_FLOAT_EQ(camera.cameraSize(), ComputeCameraSize({14, 10}, 1.0f, false));
    EXPECT_FALSE(camera.portrait());
}

TEST(BoardLayoutTest, SmallTables) {
    struct Clip {
        int count, clips, index;
    } clips[] = {{1, 4, 0}, {4, 4, 3}, {5, 4, 3}, {12, 4, 3}, {0, 4, 0}, {2, 0, -1}};
    for (const auto& c : clips) EXPECT_EQ(PourClipIndex(c.count, c.clips), c.index) << c.count;

    struct Drain {
        int unit, count, level;
    } drains[] = {{0, 1, 0}, {1, 1, 1}, {0, 2, 0}, {1, 2, 0}, {0, 3, 0}, {3, 2, 2}, {2, -2, 1}};
    for (const auto& d : drains)
        EXPECT_EQ(DrainFillLevel(d.unit, d.count), d.level) << d.unit << "," << d.count;

    EXPECT_FLOAT_EQ(MoveDuration(0.3f), 0.2f);
    EXPECT_FLOAT_EQ(MoveDuration(100.0f), 0.5f);
    EXPECT_FLOAT_EQ(MoveDuration(9.0f), 0.3f);

    Scale3 scale = BackgroundScale(8.0f, 2.0f, 4.0f, 16.0f);
    EXPECT_FLOAT_EQ(scale.x, 8.0f / 2.0f * 2.0f / 4.0f + 0.001f);
    EXPECT_FLOAT_EQ(scale.y, 1.0f);
}

}  // namespace
}  // namespace tt::play
