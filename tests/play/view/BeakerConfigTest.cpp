#include "play/view/BeakerConfig.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tt::play {
namespace {

TEST(BeakerConfig, CurvesAreAuthoredFromTheGlassInFiveDegreeSteps) {
    GlassOutline glass;
    BeakerConfig config = AuthorBeakerConfig(glass, 4);
    ASSERT_EQ(5u, config.levels.size());
    EXPECT_EQ(4, config.capacity());
    for (const TubeLevelCurves& c : config.levels) {
        EXPECT_EQ(19u, c.depth.values.size()) << "0 to 90 degrees";
        EXPECT_EQ(5.0f, c.depth.step);
    }
    // Upright: surfaces stack from the bottom to the fill line, each level above the last.
    EXPECT_NEAR(glass.lipY - glass.bottomY, config.Level(0).depth.Evaluate(0), 1e-3f);
    EXPECT_NEAR(glass.headroom, config.Level(4).depth.Evaluate(0), 1e-3f);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_LT(config.Level(n).depth.Evaluate(0), config.Level(n - 1).depth.Evaluate(0));
        EXPECT_NEAR(glass.innerWidth, config.Level(n).width.Evaluate(0), 1e-3f);
        // The left lip is half a glass left of the centre.
        EXPECT_NEAR(-glass.innerWidth * 0.5f, config.Level(n).distance.Evaluate(0), 1e-3f);
    }
}

TEST(BeakerConfig, FullerTubesReachTheLipAtSmallerTilts) {
    BeakerConfig config = AuthorBeakerConfig(GlassOutline{}, 4);
    for (int n = 2; n <= 4; ++n)
        EXPECT_LT(config.Level(n).pourStartAngle, config.Level(n - 1).pourStartAngle) << n;
    EXPECT_GT(config.Level(4).pourStartAngle, 5.0f);
    // An empty tube reaches the lip only lying flat.
    EXPECT_GT(config.Level(0).pourStartAngle, 85.0f);
    // At its start angle a level's surface is level with the lip.
    for (int n = 2; n <= 4; ++n)
        EXPECT_NEAR(0.01f, config.Level(n).depth.Evaluate(config.Level(n).pourStartAngle), 2e-3f);
}

TEST(BeakerConfig, WiderSurfaceWhenTilted) {
    BeakerConfig config = AuthorBeakerConfig(GlassOutline{}, 4);
    // A horizontal cut through a tilted tube is longer than one across it.
    EXPECT_GT(config.Level(2).width.Evaluate(30.0f), config.Level(2).width.Evaluate(0.0f) * 1.1f);
}

TEST(BeakerConfig, StartAngleBisectionFindsTheCrossing) {
    SampledCurve depth{45.0f, {1.0f, 0.0f, -1.0f}};  // falls linearly, crosses 0.01 at 44.55
    EXPECT_NEAR(44.55f, FindPourStartAngle(depth), 1e-3f);
    SampledCurve never{5.0f, {2.0f, 1.0f}};
    EXPECT_NEAR(90.0f, FindPourStartAngle(never), 1e-3f);
    SampledCurve always{5.0f, {0.0f}};
    EXPECT_NEAR(0.0f, FindPourStartAngle(always), 1e-3f);
}

TEST(BeakerConfig, TheShippedGlassFindsEveryWall) {
    std::vector<std::string> lines;
    for (int capacity = 2; capacity <= 7; ++capacity)
        AuthorBeakerConfig(GlassOutline{}, capacity,
                           [&](const std::string& line) { lines.push_back(line); });
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST(BeakerConfig, CurvesHoldTheirEndValuesPastTheRange) {
    SampledCurve c{5.0f, {1.0f, 3.0f}};
    EXPECT_EQ(1.0f, c.Evaluate(-10.0f));
    EXPECT_EQ(2.0f, c.Evaluate(2.5f));
    EXPECT_EQ(3.0f, c.Evaluate(50.0f));
}

}  // namespace
}  // namespace tt::play
