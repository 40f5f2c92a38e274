/*
 * Runs a scene frame by frame with a resize checker on a node and records the sizes its listener
 * is told. Three frames follow the first, but only two sizes arrive because the middle one brings
 * no change.
 */
#include "device/screen/WindowResizeChecker.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene/Scene.h"

namespace tt::device {
namespace {

TEST(WindowResizeChecker, TellsOnlyFramesWhoseSizeChanged) {
    platform::Scene scene;
    auto& checker = scene.createNode("Editor").addComponent<WindowResizeChecker>();
    std::vector<platform::Vec2> told;
    checker.AddListener([&](platform::Vec2 size) { told.push_back(size); });
    scene.frame(1.0 / 60);  // the first frame only remembers the size
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(720.0f, checker.windowSize().x);

    platform::ScreenInfo wide = scene.screen();
    wide.width = 1280;
    wide.height = 720;
    scene.setScreen(wide);
    scene.frame(1.0 / 60);
    scene.frame(1.0 / 60);  // same size again: nothing
    // A change of height alone is enough; the width stays at 1280.
    wide.height = 800;
    scene.setScreen(wide);
    scene.frame(1.0 / 60);
    ASSERT_EQ(2u, told.size());
    EXPECT_EQ(1280.0f, told[0].x);
    EXPECT_EQ(720.0f, told[0].y);
    EXPECT_EQ(800.0f, told[1].y);
}

}  // namespace
}  // namespace tt::device
