// The canvas's width/height match follows the screen's shape, within the given ranges.

#include "device/screen/CanvasScaleMatch.h"

#include <gtest/gtest.h>

#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/Canvas.h"

namespace tt::device {
namespace {

TEST(CanvasScaleMatch, TheMatchRunsAlongTheAspectRangeAndStopsAtItsEnds) {
    struct Case {
        float width, height, match;
    };
    const platform::Vec2 matchRange{0.5f, 0.0f};
    const platform::Vec2 aspectRange{1.5f, 2.0f};
    for (Case c : {Case{720, 1080, 0.5f}, Case{720, 1260, 0.25f}, Case{720, 1440, 0.0f},
                   Case{720, 2000, 0.0f}, Case{1280, 720, 0.5f}, Case{0, 720, 0.5f}}) {
        EXPECT_FLOAT_EQ(c.match, CanvasScaleMatch::MatchFor(c.width, c.height, matchRange,
                                                            aspectRange))
            << c.width << "x" << c.height;
    }
    // An empty range takes its low end.
    EXPECT_FLOAT_EQ(0.5f, CanvasScaleMatch::MatchFor(720, 1600, matchRange, {2.0f, 2.0f}));
    // Ranges may run either way.
    EXPECT_FLOAT_EQ(0.75f, CanvasScaleMatch::MatchFor(720, 1260, {1.0f, 0.5f}, aspectRange));
}

// A tall phone matches the width, so the whole 720-unit layout stays on screen; the shape
// changing later (a resized window) moves the match with it.
TEST(CanvasScaleMatch, SetsTheCanvasWhenMadeAndWhenTheScreenChanges) {
    platform::Scene scene;
    platform::ScreenInfo tall = scene.screen();
    tall.width = 720;
    tall.height = 1560;
    tall.safeArea = {0, 0, 720, 1560};
    scene.setScreen(tall);
    platform::Node& ui = scene.createNode("UI");
    auto& canvas = ui.addComponent<platform::Canvas>();
    ui.addComponent<CanvasScaleMatch>(canvas, platform::Vec2{0.5f, 0.0f},
                                      platform::Vec2{16.0f / 9.0f, 2.0f});
    scene.frame(1.0 / 60);
    EXPECT_FLOAT_EQ(0.0f, canvas.matchWidthOrHeight());
    EXPECT_FLOAT_EQ(1.0f, canvas.scaleFactor());

    platform::ScreenInfo phone = tall;
    phone.height = 1280;
    phone.safeArea = {0, 0, 720, 1280};
    scene.setScreen(phone);
    scene.frame(1.0 / 60);
    EXPECT_FLOAT_EQ(0.5f, canvas.matchWidthOrHeight());
}

}  // namespace
}  // namespace tt::device
