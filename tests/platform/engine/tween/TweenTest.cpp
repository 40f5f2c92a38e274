/*
 * Runs tweens and sequences inside a real scene and checks node values and callback counts after
 * an exact number of frames. A test builds its nodes, starts tweens through the scene's manager
 * and then steps the scene with frames, so the expected state follows from frames / 60 seconds.
 * Callbacks write to locals held by reference, which must stay alive while frames run.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Tintable.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "support/FrameStep.h"

namespace tt::platform {
namespace {

using ::tt::test::kStep;

void frames(Scene& s, int n) {
    for (int i = 0; i < n; ++i) s.frame(kStep);
}

TEST(Tween, MoveReachesTargetAfterItsDurationWithEase) {
    Scene scene;
    Node& n = scene.createNode("n");
    int completes = 0;
    scene.tweens().localMove(n, {10, 0, 0}, 0.5f).ease(Ease::Linear).onComplete([&] {
        ++completes;
    });
    frames(scene, 15);
    EXPECT_NEAR(n.localPosition().x, 5.0f, 1e-4f);
    // Frame 29 is the last before the 0.5 s are over; completion must come on frame 30 and not
    // again in the five frames after it.
    frames(scene, 14);
    EXPECT_EQ(completes, 0);
    frames(scene, 1);
    EXPECT_FLOAT_EQ(n.localPosition().x, 10.0f);
    EXPECT_EQ(completes, 1);
    frames(scene, 5);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(scene.tweens().activeCount(), 0u);

    // The default ease is OutQuad.
    scene.tweens().localMoveX(n, 0.0f, 1.0f);
    // Half of the time gives 1 - 0.5^2 = 0.75 of the way, so x has covered 7.5 of the 10 units
    // back to 0.
    frames(scene, 30);
    EXPECT_NEAR(n.localPosition().x, 10.0f - 7.5f, 1e-3f);
}

TEST(Tween, TimeScaleZeroFreezesScaledTweensOnly) {
    Scene scene;
    Node& a = scene.createNode("a");
    Node& b = scene.createNode("b");
    scene.tweens().scale(a, 2.0f, 0.5f);
    scene.tweens().scale(b, 2.0f, 0.5f).unscaled();
    scene.time().setTimeScale(0.0f);
    frames(scene, 30);
    EXPECT_FLOAT_EQ(a.localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(b.localScale().x, 2.0f);
    scene.time().setTimeScale(1.0f);
    frames(scene, 30);
    EXPECT_FLOAT_EQ(a.localScale().x, 2.0f);
}

TEST(Sequence, AppendJoinInsertIntervalsAndCallbacksInTimelineOrder) {
    Scene scene;
    Node& n = scene.createNode("n");
    std::vector<std::string> log;
    auto at = [&](const char* what) {
        // what is copied because the parameter is gone once at returns, while scene and log
        // outlive the callbacks and are held by reference.
        return [&, what] {
            log.push_back(std::string(what) + "@" + std::to_string(scene.time().frameCount()));
        };
    };
    TweenManager& tw = scene.tweens();
    Sequence seq = tw.sequence();
    // append places a tween after what is already there, join gives it the start of the last
    // appended one, and insertCallback takes an absolute time and leaves the length alone.
    seq.append(tw.localMoveX(n, 1.0f, 0.5f).onComplete(at("move")))   // 0 .. 0.5
        .join(tw.scale(n, 3.0f, 0.25f).onComplete(at("scale")))       // 0 .. 0.25
        .appendInterval(0.25f)                                        // .. 0.75
        .appendCallback(at("callback"))                               // 0.75
        .append(tw.rotate(n, 90.0f, 0.25f).onComplete(at("rotate")))  // 0.75 .. 1.0
        .insertCallback(0.1f, at("inserted"));                        // 0.1
    seq.onComplete(at("sequence"));
    EXPECT_NEAR(seq.duration(), 1.0f, 1e-6f);
    // Nested tweens are driven by the sequence alone.
    EXPECT_EQ(tw.activeCount(), 1u);
    frames(scene, 70);
    // Created before frame 1, so frame k shows k/60 s.
    const std::vector<std::string> want{"inserted@6",  "scale@15",  "move@30",
                                        "callback@45", "rotate@60", "sequence@60"};
    EXPECT_EQ(log, want);
    EXPECT_FLOAT_EQ(n.localRotation(), 90.0f);
    EXPECT_FLOAT_EQ(n.localScale().x, 3.0f);
}

TEST(Sequence, PrependShiftsAndLoopsRestartTheTimeline) {
    Scene scene;
    Node& n = scene.createNode("n");
    TweenManager& tw = scene.tweens();
    int calls = 0;
    Sequence seq = tw.sequence();
    seq.append(tw.localMoveX(n, 2.0f, 0.25f).ease(Ease::Linear)).appendCallback([&] { ++calls; });
    // One pass is now 0.25 s of waiting plus 0.25 s of moving, or 30 frames, and three passes take
    // 90.
    seq.prependInterval(0.25f).loops(3);
    frames(scene, 15);
    EXPECT_NEAR(n.localPosition().x, 0.0f, 1e-4f);
    frames(scene, 9);
    // Frame 24 is 9 frames into the 15-frame move, so x is 2 * 9 / 15 = 1.2.
    EXPECT_NEAR(n.localPosition().x, 2.0f * 9.0f / 15.0f, 1e-3f);
    frames(scene, 6);
    // Frame 30 ends the first pass and starts the second: the callback has fired, yet x already
    // shows the start value.
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(n.localPosition().x, 0.0f, 1e-4f) << "the second loop starts from the beginning";
    frames(scene, 60);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(n.localPosition().x, 2.0f);
    EXPECT_FALSE(seq.active());
}

TEST(Tween, KillByTargetAndKillWithComplete) {
    Scene scene;
    Node& a = scene.createNode("a");
    Node& b = scene.createNode("b");
    int aDone = 0, bDone = 0, killed = 0;
    scene.tweens().localMoveX(a, 10.0f, 1.0f).onComplete([&] { ++aDone; }).onKill([&] {
        ++killed;
    });
    scene.tweens().localMoveY(a, 10.0f, 1.0f).onComplete([&] { ++aDone; });
    Tween tb = scene.tweens().localMoveX(b, 10.0f, 1.0f).onComplete([&] { ++bDone; });
    frames(scene, 10);
    EXPECT_TRUE(scene.tweens().isTweening(a));
    // Both tweens on a are counted, but only the first has an onKill handler, so killed ends at 1.
    EXPECT_EQ(scene.tweens().killTweensOf(a), 2);
    EXPECT_FALSE(scene.tweens().isTweening(a));
    const float stoppedAt = a.localPosition().x;
    frames(scene, 60);
    EXPECT_FLOAT_EQ(a.localPosition().x, stoppedAt);
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(bDone, 1);

    Tween again = scene.tweens().localMoveX(b, 0.0f, 1.0f).onComplete([&] { ++bDone; });
    frames(scene, 3);
    // kill(true) jumps to the end value and runs onComplete, here 3 frames into a 60-frame move,
    // whereas killTweensOf above left the value where it stood and completed nothing.
    again.kill(true);
    EXPECT_FLOAT_EQ(b.localPosition().x, 0.0f);
    EXPECT_EQ(bDone, 2);
    again.kill(true);
    EXPECT_EQ(bDone, 2) << "a dead tween ignores calls";
    (void)tb;
}

TEST(Tween, DestroyedTargetDropsTweenSilentlyDeactivatedDoesNot) {
    Scene scene;
    Node& gone = scene.createNode("gone");
    Node& hidden = scene.createNode("hidden");
    int completes = 0;
    scene.tweens().localMoveX(gone, 1.0f, 0.2f).onComplete([&] { ++completes; });
    Sequence seq = scene.tweens().sequence();
    // A sequence of intervals and callbacks moves no node, so target is what ties its life to
    // gone; without it the callback would still fire at 0.1 s.
    seq.appendInterval(0.1f).appendCallback([&] { ++completes; }).target(gone);
    scene.tweens().localMoveX(hidden, 1.0f, 0.2f).onComplete([&] { ++completes; });
    frames(scene, 2);
    gone.destroy();
    hidden.setActive(false);
    frames(scene, 30);
    EXPECT_EQ(completes, 1) << "only the tween on the hidden node finishes";
    EXPECT_FLOAT_EQ(hidden.localPosition().x, 1.0f);
}

TEST(Tween, YoyoLoopsComeBackAndDelayWaits) {
    Scene scene;
    Node& n = scene.createNode("n");
    Tween t = scene.tweens()
                  .localMoveX(n, 4.0f, 0.25f)
                  .ease(Ease::Linear)
                  .loops(2, LoopType::Yoyo)
                  .delay(0.5f);
    // The duration includes the delay and both loops: 0.5 + 2 * 0.25 = 1 s.
    EXPECT_NEAR(t.duration(), 1.0f, 1e-6f);
    frames(scene, 30);
    EXPECT_NEAR(n.localPosition().x, 0.0f, 1e-4f);
    // Frame 45 is the turning point at 0.75 s, where the way out ends and the way back begins.
    frames(scene, 15);
    EXPECT_NEAR(n.localPosition().x, 4.0f, 1e-4f);
    frames(scene, 15);
    EXPECT_FLOAT_EQ(n.localPosition().x, 0.0f);
    EXPECT_TRUE(t.isComplete());
}

// A tintable component that draws nothing; it keeps the last colour set, so a test can read the
// field directly.
struct Tinted : Component, Tintable {
    Colour c{1, 1, 1, 1};
    Colour colour() const override { return c; }
    void setColour(const Colour& x) override { c = x; }
};

TEST(Tween, FadeColourGroupAndValueTweens) {
    Scene scene;
    Node& n = scene.createNode("n");
    auto& tint = n.addComponent<Tinted>();
    auto& group = n.addComponent<CanvasGroup>();
    float v = 0.0f;
    scene.tweens().fade(tint, 0.0f, 0.5f).ease(Ease::Linear);
    scene.tweens().fade(group, 0.25f, 0.5f);
    scene.tweens().value(2.0f, 4.0f, 0.5f, [&](float x) { v = x; }).ease(Ease::Linear);
    frames(scene, 15);
    EXPECT_NEAR(tint.c.a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(tint.c.r, 1.0f);
    EXPECT_NEAR(v, 3.0f, 1e-4f);
    frames(scene, 15);
    EXPECT_FLOAT_EQ(group.alpha(), 0.25f);
    scene.tweens().colour(tint, Colour{0, 0, 0, 1}, 0.5f);
    // 31 frames go one past the end of the tween, so the exact comparison sees the final colour
    // and not a blend.
    frames(scene, 31);
    EXPECT_EQ(tint.c, (Colour{0, 0, 0, 1}));
    // A component that is not drawn with a tint gives an empty tween.
    struct Plain : Component {};
    Component& plain = n.addComponent<Plain>();
    EXPECT_FALSE(scene.tweens().fade(plain, 0.0f, 1.0f).valid());
}

}  // namespace
}  // namespace tt::platform
