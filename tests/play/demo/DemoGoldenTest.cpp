#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/app/Application.h"
#include "platform/engine/scene/Scene.h"
#include "play/demo/DemoScene.h"
#include "support/Golden.h"
#include "support/TempDir.h"

namespace tt::platform {
namespace {

// The demo after 1.5 s of fixed steps, drawn by the software renderer offscreen.
TEST(DemoGolden, FrameNinetyMatchesGolden) {
    AppOptions options;
    options.headless = true;
    options.fixedStep = true;
    Application app(options);
    ASSERT_TRUE(app.start()) << app.error();
    play::buildDemoScene(app.scene(), app.target());
    for (int i = 0; i < 90; ++i) {
        ASSERT_TRUE(app.step());
    }
    SurfacePtr frame = app.target().readPixels();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(test::matchesGolden(frame.get(), "demo"));
}

// A scripted tap on the demo's Play button reaches its click handler.
TEST(DemoGolden, ScriptedTapClicksPlay) {
    test::TempDir dir;
    std::ofstream(dir / "tap.txt") << "0.2 tap 210 1196\n0.5 quit\n";
    AppOptions options;
    options.headless = true;
    options.fixedStep = true;
    options.script = (dir / "tap.txt").string();
    Application app(options);
    ASSERT_TRUE(app.start()) << app.error();
    std::vector<std::string> clicked;
    play::buildDemoScene(app.scene(), app.target(),
                         [&](const std::string& label) { clicked.push_back(label); });
    EXPECT_EQ(0, app.run());
    EXPECT_EQ(std::vector<std::string>{"Play"}, clicked);
}

// Two runs of the same script draw the same pixels: nothing reads the wall clock.
TEST(DemoGolden, RunsAreBitIdentical) {
    auto render = [] {
        AppOptions options;
        options.headless = true;
        options.fixedStep = true;
        options.width = 360;
        options.height = 640;
        Application app(options);
        EXPECT_TRUE(app.start()) << app.error();
        play::buildDemoScene(app.scene(), app.target());
        for (int i = 0; i < 20; ++i) {
            app.step();
        }
        return app.target().readPixels();
    };
    SurfacePtr a = render();
    SurfacePtr b = render();
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->h * a->pitch, b->h * b->pitch);
    EXPECT_EQ(0, std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->h * a->pitch)));
}

}  // namespace
}  // namespace tt::platform
