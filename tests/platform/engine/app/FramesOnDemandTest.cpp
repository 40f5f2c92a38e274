#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/engine/app/Application.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/tween/TweenManager.h"

namespace tt::platform {
namespace {

// A real window (the tests run SDL's offscreen video driver) with one square in it.
struct WindowedApp {
    explicit WindowedApp(bool onDemand = true) : app(options(onDemand)) {}

    static AppOptions options(bool onDemand) {
        AppOptions o;
        o.width = 120;
        o.height = 160;
        o.vsync = false;
        o.onDemand = onDemand;
        return o;
    }
    bool start() {
        // SDL's own software renderer: the GL driver an accelerated one loads keeps allocations
        // for the process that the leak checker would blame on the test.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
#if defined(__SANITIZE_ADDRESS__)
        // The offscreen video driver still loads EGL, whose allocations live for the process and
        // whose library is gone before the leak checker could name it.
        __lsan::ScopedDisabler driverAllocations;
#endif
        if (!app.start()) {
            return false;
        }
        square = &app.scene().createNode("Square").addComponent<Sprite>();
        square->setSize({40, 40});
        square->setColour(Colour::fromBytes(30, 160, 90));
        return true;
    }
    // Steps one frame; whether it was drawn.
    bool frame() {
        EXPECT_TRUE(app.step());
        return app.lastFrameDrawn();
    }
    static void push(Uint8 windowEvent) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    }

    Application app;
    Sprite* square = nullptr;
};

int queuedUserEvents() {
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 64, SDL_PEEKEVENT, SDL_USEREVENT, SDL_LASTEVENT);
}

TEST(FramesOnDemand, OnlyFramesThatChangeAreDrawn) {
    WindowedApp w;
    ASSERT_TRUE(w.start()) << w.app.error();
    EXPECT_TRUE(w.frame());
    EXPECT_FALSE(w.frame()) << "nothing moved";
    w.square->node().setLocalPosition({10, 0, 0});
    EXPECT_TRUE(w.frame());
    EXPECT_FALSE(w.frame());
    WindowedApp::push(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_TRUE(w.frame()) << "an exposed window is drawn again";
    EXPECT_FALSE(w.frame());
}

TEST(FramesOnDemand, AMinimisedOrHiddenWindowDrawsNothing) {
    for (Uint8 away : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN}) {
        WindowedApp w;
        ASSERT_TRUE(w.start()) << w.app.error();
        EXPECT_TRUE(w.frame());
        WindowedApp::push(away);
        w.square->node().setLocalPosition({10, 0, 0});
        EXPECT_FALSE(w.frame());
        EXPECT_FALSE(w.frame());
        WindowedApp::push(away == SDL_WINDOWEVENT_HIDDEN ? SDL_WINDOWEVENT_SHOWN
                                                         : SDL_WINDOWEVENT_RESTORED);
        EXPECT_TRUE(w.frame()) << "back on screen";
    }
}

TEST(FramesOnDemand, SwitchedOffEveryFrameIsDrawn) {
    WindowedApp w(false);
    ASSERT_TRUE(w.start()) << w.app.error();
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(w.frame());
    }
}

// Scripted, counted and headless runs draw every frame, so their pictures stay exact.
TEST(FramesOnDemand, HeadlessFixedStepRunsDrawEveryFrame) {
    AppOptions o = WindowedApp::options(true);
    o.headless = true;
    o.fixedStep = true;
    Application app(o);
    ASSERT_TRUE(app.start()) << app.error();
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(app.step());
        EXPECT_TRUE(app.lastFrameDrawn());
    }
}

// Work queued for the main thread wakes the loop with one event however often it asks; the
// woken frame still runs the scene's update.
TEST(FramesOnDemand, WakeQueuesOneEventUntilAFrameTakesIt) {
    Application::wake();  // before SDL is up: nothing to wake, nothing breaks
    WindowedApp w;
    ASSERT_TRUE(w.start()) << w.app.error();
    w.frame();
    w.frame();
    const int before = queuedUserEvents();
    Application::wake();
    Application::wake();
    Application::wake();
    EXPECT_EQ(before + 1, queuedUserEvents());
    const auto framesBefore = w.app.scene().frameCount();
    EXPECT_FALSE(w.frame()) << "the woken frame changes nothing on screen";
    EXPECT_EQ(framesBefore + 1, w.app.scene().frameCount());
    EXPECT_EQ(before, queuedUserEvents());
    Application::wake();
    EXPECT_EQ(before + 1, queuedUserEvents());
}

}  // namespace
}  // namespace tt::platform
