/*
 * Runs the application offscreen and checks what its loop hands to the components: scripted input,
 * time steps, pause and focus, and the end of the run. A probe added to the scene after start()
 * writes each callback into a list that belongs to the test. Scripts are written to a temporary
 * folder first, because start() already reads and checks them. Some tests let run() go to its end,
 * others call step() and push SDL events in between. The list has to outlive the application,
 * since onQuit still arrives while it is torn down.
 */
#include "platform/engine/app/Application.h"

#include <fstream>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Time.h"
#include "support/TempDir.h"

namespace tt::platform {
namespace {

// Writes down what the app loop delivered, frame by frame.
class Probe : public Component {
public:
    // Owned by the test. It has to be set before the first frame, as note() writes through it
    // directly.
    std::vector<std::string>* log = nullptr;

protected:
    void note(std::string entry) { log->push_back(std::move(entry)); }

    void update() override {
        for (const Touch& t : input().touches()) {
            // Only the start and the end of a touch are noted; a touch that is held or moved would
            // otherwise add an entry in each frame.
            if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended) {
                note(std::string(t.phase == TouchPhase::Began ? "down " : "up ") +
                     std::to_string(t.id) + " " + std::to_string(static_cast<int>(t.position.x)) +
                     "," + std::to_string(static_cast<int>(t.position.y)));
            }
        }
        if (input().keyPressed(Key::Escape)) note("escape");
        if (!input().textThisFrame().empty()) note("text " + input().textThisFrame());
        // Optional: only the test of the step length asks for the frame times.
        if (deltas != nullptr) deltas->push_back(time().deltaTime());
    }
    void onPause() override { note("pause"); }
    void onResume() override { note("resume"); }
    void onFocus(bool focused) override { note(focused ? "focus" : "blur"); }
    void onQuit() override { note("quit"); }

public:
    std::vector<float>* deltas = nullptr;  // outlives the probe: run() tears the scene down
};

// With frames at 0 there is no limit, and the run ends by a script or a quit event. The fixed step
// makes game time depend on the count of frames alone, not on the speed of the machine.
AppOptions headless(int frames = 0) {
    AppOptions o;
    o.headless = true;
    o.fixedStep = true;
    o.width = 200;
    o.height = 300;
    o.frames = frames;
    return o;
}

TEST(Application, ScriptedInputReachesTheSceneInScreenSpace) {
    test::TempDir dir;
    // One tap gives two entries, a press and a later release at the same place.
    std::ofstream(dir / "input.txt") << "0.1 tap 20 30\n0.2 key Escape\n0.25 text hi\n0.5 quit\n";
    AppOptions options = headless();
    options.script = (dir / "input.txt").string();
    // Stands outside the block so that the "quit" written while the application is destroyed can
    // still be compared.
    std::vector<std::string> log;
    {
        Application app(options);
        ASSERT_TRUE(app.start()) << app.error();
        auto& probe = app.scene().createNode("Probe").addComponent<Probe>();
        probe.log = &log;
        EXPECT_EQ(0, app.run());
        // 0.5 s are 30 steps of 1/60 s, and the frame that sees the quit makes about 31.
        EXPECT_NEAR(31.0, static_cast<double>(app.framesRun()), 1.0)
            << "quit at 0.5 s of 1/60 s steps";
        EXPECT_EQ(&probe, app.scene().root().find("Probe")->getComponent<Probe>())
            << "the scene outlives run()";
    }
    // Window y runs down from the top; the scene's screen y runs up from the bottom (300 - 30).
    // onQuit comes when the app goes.
    const std::vector<std::string> expected{"down 0 20,270", "up 0 20,270", "escape", "text hi",
                                            "quit"};
    EXPECT_EQ(expected, log);
}

TEST(Application, FixedStepAdvancesExactlyOneSixtieth) {
    std::vector<std::string> log;  // before the app: its teardown still reports onQuit
    std::vector<float> deltas;
    // The limit of five frames ends this run; there is no script.
    Application app(headless(5));
    ASSERT_TRUE(app.start());
    auto& probe = app.scene().createNode("Probe").addComponent<Probe>();
    probe.log = &log;
    probe.deltas = &deltas;
    EXPECT_EQ(0, app.run());
    ASSERT_EQ(5u, deltas.size());
    // The first frame's time is left out: only the steps from one frame to the next are held to
    // 1/60 s.
    for (std::size_t i = 1; i < deltas.size(); ++i) EXPECT_FLOAT_EQ(1.0f / 60.0f, deltas[i]);
    EXPECT_EQ(5u, app.framesRun());
}

TEST(Application, WindowEventsBecomePauseResumeAndFocus) {
    std::vector<std::string> log;  // declared first: the app's teardown still reports onQuit
    Application app(headless());
    ASSERT_TRUE(app.start());
    app.scene().createNode("Probe").addComponent<Probe>().log = &log;
    // One frame passes before any event is pushed, and it must leave the log empty.
    ASSERT_TRUE(app.step());
    for (Uint8 kind :
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
          SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kind;
        SDL_PushEvent(&e);
    }
    // All five queued events are handled in this one step, in the order they were pushed.
    ASSERT_TRUE(app.step());
    const std::vector<std::string> expected{"blur", "pause", "resume", "focus"};
    EXPECT_EQ(expected, log) << "a second minimise while paused is not a second pause";
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // A quit event makes step() return false. The probe's own "quit" comes later, with the
    // teardown, and so is not in the list compared above.
    EXPECT_FALSE(app.step());
}

// The script's pause and resume are the app going to the background and back: each change
// reaches the components once, a repeat changes nothing, and a resume without a pause is none.
TEST(Application, ScriptedPauseAndResumeReachTheComponents) {
    struct Case {
        const char* script;
        // An empty list means that start() must refuse the script; an accepted one would leave at
        // least "quit".
        std::vector<std::string> expected;
    };
    for (const Case& c : {
             // Times are seconds from the start of the run. Input still arrives between a pause
             // and its resume, as the case with Escape shows.
             Case{"0.1 pause\n0.3 resume\n0.5 quit\n", {"pause", "resume", "quit"}},
             Case{"0.1 pause\n0.2 pause\n0.3 resume\n0.4 resume\n0.5 quit\n",
                  {"pause", "resume", "quit"}},
             Case{"0.1 resume\n0.5 quit\n", {"quit"}},
             Case{"0.1 pause\n0.2 escape_is_not_here\n", {}},
             Case{"0.1 pause\n0.2 key Escape\n0.3 resume\n0.4 pause\n0.5 quit\n",
                  {"pause", "escape", "resume", "pause", "quit"}},
         }) {
        SCOPED_TRACE(c.script);
        test::TempDir dir;
        std::ofstream(dir / "input.txt") << c.script;
        AppOptions options = headless();
        options.script = (dir / "input.txt").string();
        // New for each case, and outside the inner block so that it receives the final "quit".
        std::vector<std::string> log;
        {
            Application app(options);
            const bool started = app.start();
            if (c.expected.empty()) {
                EXPECT_FALSE(started) << "an unknown command is refused";
                continue;
            }
            ASSERT_TRUE(started) << app.error();
            app.scene().createNode("Probe").addComponent<Probe>().log = &log;
            EXPECT_EQ(0, app.run());
        }
        EXPECT_EQ(c.expected, log);
    }
}

// A window minimised while the script has the app in the background sends no second pause,
// and restoring it brings the app back.
TEST(Application, ScriptedPauseAndAMinimisedWindowPauseOnce) {
    test::TempDir dir;
    std::ofstream(dir / "input.txt") << "0 pause\n";
    AppOptions options = headless();
    options.script = (dir / "input.txt").string();
    std::vector<std::string> log;
    Application app(options);
    ASSERT_TRUE(app.start()) << app.error();
    app.scene().createNode("Probe").addComponent<Probe>().log = &log;
    // Two frames give the script's pause at 0 s time to arrive before the window events are
    // pushed.
    ASSERT_TRUE(app.step());
    ASSERT_TRUE(app.step());
    // The minimise finds the application paused already and adds nothing. The restore ends the
    // pause although the script never resumes.
    for (Uint8 kind : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kind;
        SDL_PushEvent(&e);
    }
    ASSERT_TRUE(app.step());
    const std::vector<std::string> expected{"pause", "resume"};
    EXPECT_EQ(expected, log);
    // The script has no quit line, so the test ends the application itself.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(app.step());
}

TEST(Application, WritesTheScreenshotOfTheLastFrame) {
    test::TempDir dir;
    AppOptions options = headless(3);
    options.screenshot = (dir / "shot.png").string();
    Application app(options);
    ASSERT_TRUE(app.start());
    EXPECT_EQ(0, app.run());
    // The picture is read back from disk and must have the size set in headless(). The surface
    // belongs to the test, which frees it.
    SDL_Surface* shot = IMG_Load(options.screenshot.c_str());
    ASSERT_NE(nullptr, shot);
    EXPECT_EQ(200, shot->w);
    EXPECT_EQ(300, shot->h);
    SDL_FreeSurface(shot);
}

TEST(Application, UnwritableScreenshotFailsTheRun) {
    AppOptions options = headless(1);
    // No folder can be created under /proc, so the write is bound to fail. The start does not
    // notice; the failure shows only as the exit code 1 of run().
    options.screenshot = "/proc/no/such/place/shot.png";
    Application app(options);
    ASSERT_TRUE(app.start());
    EXPECT_EQ(1, app.run());
}

// Offscreen, a script without a quit line ends the run a little after its last event (here the
// release at 0.55 s): the input is all delivered and the run does not spin on.
TEST(Application, HeadlessScriptWithoutQuitEndsAfterItsLastEvent) {
    test::TempDir dir;
    std::ofstream(dir / "input.txt") << "0.1 key Escape\n0.5 tap 20 30\n";
    AppOptions options = headless();
    options.script = (dir / "input.txt").string();
    options.screenshot = (dir / "last.png").string();
    std::vector<std::string> log;
    {
        Application app(options);
        ASSERT_TRUE(app.start()) << app.error();
        app.scene().createNode("Probe").addComponent<Probe>().log = &log;
        EXPECT_EQ(0, app.run());
        // 0.55 s of events and 2 s to let them play out, in 1/60 s steps.
        EXPECT_NEAR(154.0, static_cast<double>(app.framesRun()), 2.0);
    }
    // This "quit" comes from the teardown, as the script holds no such line.
    const std::vector<std::string> expected{"escape", "down 0 20,270", "up 0 20,270", "quit"};
    EXPECT_EQ(expected, log);
    EXPECT_TRUE(std::filesystem::exists(dir / "last.png")) << "the last frame is still written";
}

TEST(Application, BadScriptIsRefusedAtStart) {
    test::TempDir dir;
    std::ofstream(dir / "bad.txt") << "0 wave 1 2\n";
    AppOptions options = headless();
    options.script = (dir / "bad.txt").string();
    Application app(options);
    EXPECT_FALSE(app.start());
    // Looks for part of the message only, so the rest of its wording is free to change.
    EXPECT_NE(std::string::npos, app.error().find("unknown command"));
}

}  // namespace
}  // namespace tt::platform
