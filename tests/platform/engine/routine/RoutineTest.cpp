/*
 * Drives coroutine routines through a real Scene, one fixed step at a time, and checks when they
 * resume and when they are dropped. A routine is started with an owner, a node or a component, and
 * runs at once up to its first co_await; after that each scene.frame call decides whether its wait
 * is over. Stopping is observed from three sides: the handle, a counter raised by the destructor
 * of a coroutine local, and the number of routines the scene still holds. The frame counts
 * expected here follow from kStep being a sixtieth of a second.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/routine/RoutineRunner.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Time.h"
#include "support/FrameStep.h"

namespace tt::platform {
namespace {

using ::tt::test::kStep;

// Each push marks the end of one kind of wait, so the size of the log tells how far the routine
// has come. The log must outlive the routine, which keeps only the pointer.
Routine steps(std::vector<std::string>* log) {
    log->push_back("begin");
    co_await NextFrame{};
    log->push_back("frame");
    co_await WaitSeconds{0.5f};
    log->push_back("half");
    co_await WaitRealSeconds{0.5f};
    log->push_back("real");
}

// Counts destructions of coroutine locals.
struct Tracker {
    int* count;
    ~Tracker() { ++*count; }
};
// The loop has no exit, so the Tracker can only be destroyed when the suspended coroutine frame
// itself is destroyed.
Routine forever(int* destroyed) {
    Tracker t{destroyed};
    for (;;) co_await NextFrame{};
}

// Steps the scene until the log holds at least size entries and returns how many frames that took,
// counted from 1. The cap of 600 frames, ten seconds, turns a routine that never resumes into -1
// instead of a hang.
int framesUntil(Scene& scene, const std::vector<std::string>& log, std::size_t size) {
    for (int i = 1; i <= 600; ++i) {
        scene.frame(kStep);
        if (log.size() >= size) return i;
    }
    return -1;
}

TEST(Routines, WaitsFramesScaledAndRealSeconds) {
    Scene scene;
    Node& n = scene.createNode("owner");
    std::vector<std::string> log;
    RoutineHandle h = scene.routines().start(n, steps(&log));
    EXPECT_EQ(log, std::vector<std::string>{"begin"}) << "runs at once up to the first wait";
    EXPECT_EQ(framesUntil(scene, log, 2), 1);
    // Half a second of game time at half speed takes a real second.
    scene.time().setTimeScale(0.5f);
    // 0.5 s of game time at scale 0.5 is 1 s of real time, hence 60 frames; the real wait after it
    // needs 0.5 s, hence 30.
    EXPECT_EQ(framesUntil(scene, log, 3), 60);
    // Real seconds ignore a time scale of 0.
    scene.time().setTimeScale(0.0f);
    EXPECT_EQ(framesUntil(scene, log, 4), 30);
    EXPECT_FALSE(h.running());
}

TEST(Routines, DroppedWhenOwnerDisabledOrDestroyedAndCancellable) {
    struct Case {
        const char* what;
        // Captureless lambdas convert to this plain function pointer, so whatever a case needs
        // must come in through the arguments.
        void (*stop)(Scene&, Node&, RoutineHandle&);
    };
    const Case cases[] = {
        {"owner deactivated", [](Scene&, Node& n, RoutineHandle&) { n.setActive(false); }},
        {"ancestor deactivated",
         [](Scene&, Node& n, RoutineHandle&) { n.parent()->setActive(false); }},
        {"owner destroyed", [](Scene& s, Node& n, RoutineHandle&) { s.destroy(n); }},
        {"handle cancelled", [](Scene&, Node&, RoutineHandle& h) { h.cancel(); }},
        {"stopAll on owner", [](Scene& s, Node& n, RoutineHandle&) { s.routines().stopAll(n); }},
    };
    for (const Case& c : cases) {
        Scene scene;
        Node& parent = scene.createNode("parent");
        Node& owner = *parent.createChild("owner");
        int destroyed = 0;
        int calls = 0;
        RoutineHandle h = scene.routines().start(owner, forever(&destroyed));
        // One frame is far less than 0.1 s, so this call is still pending when the case stops
        // things; the 20 frames afterwards, a third of a second, would be enough for it to fire.
        scene.routines().delay(owner, 0.1f, [&] { ++calls; });
        scene.frame(kStep);
        ASSERT_TRUE(h.running()) << c.what;
        c.stop(scene, owner, h);
        for (int i = 0; i < 20; ++i) scene.frame(kStep);
        EXPECT_FALSE(h.running()) << c.what;
        EXPECT_EQ(destroyed, 1) << c.what << ": the coroutine frame is freed";
        // Cancelling the handle ends only that one routine. The delayed call belongs to the owner,
        // so it still runs once there and is dropped in the other cases.
        EXPECT_EQ(calls, std::string(c.what) == "handle cancelled" ? 1 : 0)
            << c.what << ": the delayed call";
        // Reactivating does not bring it back.
        if (Node* o = parent.find("owner")) {
            // The ancestor case switched the parent off, so both levels are switched on again to
            // make the owner truly active.
            parent.setActive(true);
            o->setActive(true);
            scene.frame(kStep);
            EXPECT_FALSE(h.running()) << c.what;
        }
    }
}

TEST(Routines, RefusedOnInactiveOwnerAndDelaysRunOnce) {
    Scene scene;
    Node& n = scene.createNode("n");
    n.setActive(false);
    int destroyed = 0;
    EXPECT_FALSE(scene.routines().start(n, forever(&destroyed)).running());
    // The Tracker is built inside the body, so a refused routine whose body never began has none
    // to destroy.
    EXPECT_EQ(destroyed, 0) << "never ran a step";
    EXPECT_EQ(scene.routines().count(), 0u);
    n.setActive(true);
    int calls = 0;
    // The last argument selects real seconds: with the time scale at 0 the call still comes after
    // 1 s, on the 60th frame and not on the 59th.
    scene.routines().delay(
        n, 1.0f, [&] { ++calls; }, true);
    scene.time().setTimeScale(0.0f);
    for (int i = 0; i < 59; ++i) scene.frame(kStep);
    EXPECT_EQ(calls, 0);
    scene.frame(kStep);
    EXPECT_EQ(calls, 1);
    scene.frame(kStep);
    EXPECT_EQ(calls, 1);
}

// Deactivating the owner does not cut the body off in mid-statement; it runs on to the next
// co_await and is never resumed from there, so the increment stays unreached.
Routine selfStopping(Node* owner, int* after) {
    co_await NextFrame{};
    owner->setActive(false);  // drops this very routine while it runs
    co_await NextFrame{};
    ++*after;
}

TEST(Routines, RoutineThatDisablesItsOwnerIsSafe) {
    Scene scene;
    Node& n = scene.createNode("n");
    int after = 0;
    scene.routines().start(n, selfStopping(&n, &after));
    for (int i = 0; i < 5; ++i) scene.frame(kStep);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(scene.routines().count(), 0u);
}

// A component with a member routine: removing the component must drop it.
struct Blinker : Component {
    int* ticks = nullptr;
    Routine blink() {
        for (;;) {
            ++*ticks;
            co_await NextFrame{};
        }
    }
};

TEST(Routines, ComponentOwnedRoutineEndsWithTheComponent) {
    Scene scene;
    Node& n = scene.createNode("n");
    auto& b = n.addComponent<Blinker>();
    int ticks = 0;
    // Must be set before the routine starts, since start runs the body at once and the body writes
    // through this pointer.
    b.ticks = &ticks;
    RoutineHandle h = scene.routines().start(b, b.blink());
    int delayed = 0;
    scene.routines().delay(b, 0.5f, [&] { ++delayed; });
    scene.frame(kStep);
    // One tick comes from the start itself and one from the single frame.
    EXPECT_EQ(ticks, 2);
    n.removeComponent(b);
    for (int i = 0; i < 60; ++i) scene.frame(kStep);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(delayed, 0);
    EXPECT_FALSE(h.running());
}

}  // namespace
}  // namespace tt::platform
