/*
 * Records the hooks a scene calls on its components and compares the whole sequence with the
 * expected one. Recorder appends to a log shared by the components of a test, so the order between
 * nodes shows as well as the order within one. Tests drive the scene through frame, pause, resume,
 * focus, quit or flushDestroyed, and often clear the log first so that only the phase of interest
 * remains. A second part removes components from inside an application event, with Remover acting
 * on a Recorder that has not had its turn yet.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "support/FrameStep.h"

namespace tt::platform {
namespace {

using ::tt::test::kStep;

// Writes "name:hook" for every hook into a shared log.
class Recorder : public ClonableComponent<Recorder> {
public:
    // Only the pointer to the log is kept, so tests declare the log before the scene: it is then
    // destroyed after it, and hooks run during teardown still have a place to write.
    Recorder(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    // Lets a test act from inside update. It runs after "update" is logged, so whatever it
    // triggers appears behind that entry.
    std::function<void(Recorder&)> onUpdateDo;

protected:
    void awake() override { put("awake"); }
    void onEnable() override { put("enable"); }
    void start() override { put("start"); }
    void update() override {
        put("update");
        if (onUpdateDo) onUpdateDo(*this);
    }
    void lateUpdate() override { put("late"); }
    void onDisable() override { put("disable"); }
    void onDestroy() override { put("destroy"); }
    void onPause() override { put("pause"); }
    void onResume() override { put("resume"); }
    void onFocus(bool f) override { put(f ? "focus" : "blur"); }
    void onQuit() override { put("quit"); }

private:
    void put(const char* hook) { log_->push_back(name_ + ":" + hook); }
    std::vector<std::string>* log_;
    std::string name_;
};

using Log = std::vector<std::string>;

TEST(Lifecycle, FullOrderOfOneComponentAcrossFrames) {
    Log log;
    {
        // The inner block destroys the scene before the log is compared, so the expected list
        // covers the component's life to its very end.
        Scene scene;
        Node& n = scene.createNode("n");
        n.addComponent<Recorder>(&log, "a");
        scene.frame(kStep);
        scene.frame(kStep);
        scene.pause();
        scene.resume();
        scene.focus(false);
        n.setActive(false);
        n.setActive(true);
        scene.frame(kStep);
        scene.quit();
    }
    // The second enable is not followed by another start: start runs once in a component's life,
    // while enable and disable follow every switch. Quitting sends the quit hook first and then
    // disables and destroys.
    const Log want{"a:awake",  "a:enable", "a:start",  "a:update",  "a:late",    "a:update",
                   "a:late",   "a:pause",  "a:resume", "a:blur",    "a:disable", "a:enable",
                   "a:update", "a:late",   "a:quit",   "a:disable", "a:destroy"};
    EXPECT_EQ(log, want);
}

TEST(Lifecycle, TreeOrderParentsFirstAndAwakeBeforeEnableOnActivation) {
    Log log;
    Scene scene;
    Node& root = scene.createNode("root");
    // Switched off before the components are added, so that waking is put off until the whole tree
    // is in place.
    root.setActive(false);
    Node& child = *root.createChild("child");
    root.addComponent<Recorder>(&log, "p");
    child.addComponent<Recorder>(&log, "c");
    EXPECT_TRUE(log.empty()) << "an inactive node wakes nothing";
    root.setActive(true);
    scene.frame(kStep);
    // Each phase finishes for the whole tree before the next begins: both awakes come before the
    // first enable, so an enable hook can count on its neighbours being awake. Start, update and
    // late update are swept in the same way, parent before child.
    const Log want{"p:awake", "c:awake",  "p:enable", "c:enable", "p:start",
                   "c:start", "p:update", "c:update", "p:late",   "c:late"};
    EXPECT_EQ(log, want);
}

TEST(Lifecycle, DisabledComponentSkipsStartAndUpdateUntilEnabled) {
    Log log;
    Scene scene;
    Node& n = scene.createNode("n");
    auto& r = n.addComponent<Recorder>(&log, "a");
    // The component was enabled when added, so awake and enable have already run and this logs a
    // disable. Start has not run yet; it waits for the first frame in which the component is
    // enabled.
    r.setEnabled(false);
    scene.frame(kStep);
    r.setEnabled(true);
    scene.frame(kStep);
    const Log want{"a:awake", "a:enable", "a:disable", "a:enable", "a:start", "a:update", "a:late"};
    EXPECT_EQ(log, want);
}

TEST(Lifecycle, DestructionIsDeferredToFrameEndAndHandlesSeeIt) {
    Log log;
    Scene scene;
    Node& a = scene.createNode("a");
    Node& b = scene.createNode("b");
    a.addComponent<Recorder>(&log, "a");
    b.addComponent<Recorder>(&log, "b");
    NodeHandle hb = b.handle();
    scene.frame(kStep);
    log.clear();
    // a destroys b during its update; b, later in the tree, no longer updates that frame.
    a.getComponent<Recorder>()->onUpdateDo = [&](Recorder&) {
        // Only marks the node. Its disable and destroy hooks come after the late updates of the
        // frame, which is why "a:late" stands before "b:disable" in the expected log.
        b.destroy();
        EXPECT_TRUE(hb.alive()) << "still valid until the frame ends";
        EXPECT_TRUE(b.destroying());
    };
    scene.frame(kStep);
    EXPECT_FALSE(hb.alive());
    const Log want{"a:update", "a:late", "b:disable", "b:destroy"};
    EXPECT_EQ(log, want);
}

TEST(Lifecycle, HookThatCreatesNodesStartsThemNextFrame) {
    Log log;
    Scene scene;
    Node& a = scene.createNode("a");
    auto& r = a.addComponent<Recorder>(&log, "a");
    int spawned = 0;
    r.onUpdateDo = [&](Recorder&) {
        // The counter limits this to the first update; otherwise every frame would add another
        // node.
        if (spawned++ == 0) scene.createNode("new").addComponent<Recorder>(&log, "n");
    };
    scene.frame(kStep);
    scene.frame(kStep);
    // The new component wakes and is enabled inside the update that creates it, but gets no start,
    // update or late update in that frame. In the second frame its start comes before any update,
    // even that of the older node.
    const Log want{"a:awake", "a:enable", "a:start",  "a:update", "n:awake", "n:enable",
                   "a:late",  "n:start",  "a:update", "n:update", "a:late",  "n:late"};
    EXPECT_EQ(log, want);
}

TEST(Lifecycle, DestroyingParentDestroysChildrenParentsFirst) {
    Log log;
    Scene scene;
    Node& p = scene.createNode("p");
    Node& c = *p.createChild("c");
    p.addComponent<Recorder>(&log, "p");
    c.addComponent<Recorder>(&log, "c");
    NodeHandle hc = c.handle();
    // Drops the awake and enable entries written while the components were added.
    log.clear();
    p.destroy();
    scene.flushDestroyed();
    EXPECT_FALSE(hc.alive());
    // Two passes over the subtree: everything is disabled before anything is destroyed, so a
    // disable hook of the parent still finds its children in place.
    const Log want{"p:disable", "c:disable", "p:destroy", "c:destroy"};
    EXPECT_EQ(log, want);
}

TEST(Lifecycle, RemoveComponentRunsDisableAndDestroy) {
    Log log;
    Scene scene;
    Node& n = scene.createNode("n");
    auto& r = n.addComponent<Recorder>(&log, "a");
    // Taken before the removal, as the reference r must not be used afterwards.
    WeakRef<Recorder> ref(&r);
    n.removeComponent(r);
    // Outside a frame or event the removal takes effect at once; no flush is needed.
    EXPECT_FALSE(ref.alive());
    EXPECT_EQ(n.getComponent<Recorder>(), nullptr);
    const Log want{"a:awake", "a:enable", "a:disable", "a:destroy"};
    EXPECT_EQ(log, want);
}

// The destruction of a causes the destruction of b from within a hook, and a single flush must
// finish both. The flush therefore has to cope with its list of nodes growing while it works
// through it.
TEST(Lifecycle, DestroyDuringDisableHookIsSafe) {
    Log log;
    Scene scene;
    Node& a = scene.createNode("a");
    Node& b = scene.createNode("b");
    struct Killer : Component {
        Node* victim = nullptr;
        // The victim is used without a check, so it must be set before the component can be
        // disabled.
        void onDisable() override { victim->destroy(); }
    };
    a.addComponent<Killer>().victim = &b;
    b.addComponent<Recorder>(&log, "b");
    NodeHandle hb = b.handle();
    a.destroy();
    scene.flushDestroyed();
    EXPECT_FALSE(hb.alive());
    EXPECT_EQ(log.back(), "b:destroy");
}

// An app event hook may remove components, its own or others', while the event is still being
// handed out: the removed ones hear nothing more and go once the event is over.
enum class AppEvent { Pause, Resume, Focus, Quit };

struct BroadcastCase {
    // Also serves as the name of the test instance, so it must be unique and made only of
    // characters GoogleTest accepts in names.
    const char* name;
    AppEvent event;
    bool removeSelf;  // the hook removes its own component too
};

// GoogleTest finds this function through the type's namespace and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const BroadcastCase& c, std::ostream* out) {
    *out << c.name;
}

class BroadcastRemoval : public ::testing::TestWithParam<BroadcastCase> {};

// Removes another component, and on request itself, when the chosen event arrives. It overrides
// all four event hooks and sends them through one function, so a case picks its event by value
// alone.
class Remover : public Component {
public:
    // In each initialiser the outer name is the member and the inner one the parameter, although
    // they are spelled alike.
    Remover(AppEvent on, Component** victim, bool removeSelf)
        : on(on), victim(victim), removeSelf(removeSelf) {}

protected:
    void onPause() override { fire(AppEvent::Pause); }
    void onResume() override { fire(AppEvent::Resume); }
    void onFocus(bool) override { fire(AppEvent::Focus); }
    void onQuit() override { fire(AppEvent::Quit); }

private:
    void fire(AppEvent event) {
        // Events other than the chosen one pass by, and an empty slot means the victim is already
        // gone, so a later event cannot remove it twice.
        if (event != on || *victim == nullptr) return;
        // Copied out because the slot is cleared before the removal: the hooks that run during it
        // then already see the slot empty.
        Component* target = *victim;
        *victim = nullptr;
        target->node().removeComponent(*target);
        // Kept as the last statement so that nothing reads a member once this component has been
        // taken off its node.
        if (removeSelf) node().removeComponent(*this);
    }
    AppEvent on;
    // Points to the test's variable rather than to the component, because the victim does not
    // exist yet when the remover is created.
    Component** victim;
    bool removeSelf;
};

TEST_P(BroadcastRemoval, RemovedComponentsAreSkippedAndFreedAfterTheEvent) {
    const BroadcastCase& param = GetParam();
    Log log;
    Scene scene;
    // Creation order matters: this node comes earlier in the tree, so the remover hears the event
    // before the doomed component would.
    Node& first = scene.createNode("first");
    Node& later = scene.createNode("later");
    Component* victim = nullptr;
    auto& remover = first.addComponent<Remover>(param.event, &victim, param.removeSelf);
    WeakRef<Component> removerRef(&remover);
    auto& doomed = later.addComponent<Recorder>(&log, "doomed");
    later.addComponent<Recorder>(&log, "kept");
    // Filled in only now, before the first event is sent; until then the remover would find an
    // empty slot.
    victim = &doomed;
    WeakRef<Recorder> doomedRef(&doomed);
    // Brings both nodes through start and one update, so the event meets components that are fully
    // running.
    scene.frame(kStep);
    log.clear();

    switch (param.event) {
    case AppEvent::Pause:
        scene.pause();
        break;
    case AppEvent::Resume:
        // A resume needs a paused scene. The remover ignores this pause, since its event is
        // Resume, and the clearing leaves only what follows the resume in the log.
        scene.pause();
        log.clear();
        scene.resume();
        break;
    case AppEvent::Focus:
        scene.focus(false);
        break;
    case AppEvent::Quit:
        scene.quit();
        break;
    }

    // No frame or flush comes between the event and this check, so the event call itself must free
    // what was removed during it.
    EXPECT_FALSE(doomedRef.alive());
    // Both sides say whether the remover should be gone. Quit tears down every component, so there
    // it is gone even if it did not remove itself; after PauseRemovesAnother it must still be
    // alive.
    EXPECT_EQ(param.removeSelf || param.event == AppEvent::Quit, !removerRef.alive());
    const std::string heard = param.event == AppEvent::Pause    ? "pause"
                              : param.event == AppEvent::Resume ? "resume"
                              : param.event == AppEvent::Focus  ? "blur"
                                                                : "quit";
    // The doomed one is taken off before its turn: only its own removal hooks run.
    EXPECT_EQ(std::count(log.begin(), log.end(), "doomed:" + heard), 0)
        << ::testing::PrintToString(log);
    // Exactly one destroy, also for Quit, where the teardown that follows must not destroy the
    // removed component a second time.
    EXPECT_EQ(std::count(log.begin(), log.end(), "doomed:destroy"), 1)
        << ::testing::PrintToString(log);
    // The neighbour on the same node must be neither skipped nor called twice because an entry
    // before it was taken out.
    EXPECT_EQ(std::count(log.begin(), log.end(), "kept:" + heard), 1)
        << ::testing::PrintToString(log);
}

// Four events, each with and without self-removal, give eight cases.
INSTANTIATE_TEST_SUITE_P(
    AppEvents, BroadcastRemoval,
    ::testing::Values(BroadcastCase{"PauseRemovesAnother", AppEvent::Pause, false},
                      BroadcastCase{"PauseRemovesAnotherAndItself", AppEvent::Pause, true},
                      BroadcastCase{"ResumeRemovesAnother", AppEvent::Resume, false},
                      BroadcastCase{"ResumeRemovesAnotherAndItself", AppEvent::Resume, true},
                      BroadcastCase{"FocusRemovesAnother", AppEvent::Focus, false},
                      BroadcastCase{"FocusRemovesAnotherAndItself", AppEvent::Focus, true},
                      BroadcastCase{"QuitRemovesAnother", AppEvent::Quit, false},
                      BroadcastCase{"QuitRemovesAnotherAndItself", AppEvent::Quit, true}),
    [](const ::testing::TestParamInfo<BroadcastCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tt::platform
