/*
 * Builds small boards from text, taps tubes, steps frames and checks what the tube views show:
 * state, tilt, units, liquid surface, caps and draw order. A test first calls start(), then taps a
 * source and a target, and lets until(), seconds() or settle() run the animation. The board model
 * changes at the tap while the view catches up over many frames, so several checks look in between
 * on purpose. The engine-sound test stands apart and needs no board.
 */
#include <algorithm>
#include <cmath>

#include "ViewFixture.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Node.h"
#include "play/view/ColorObject.h"
#include "sdk/game/GameSignals.h"

namespace tt::play::test {
namespace {

class BeakerView : public ViewFixture {
protected:
    // The boards checked against these curves hold four units per tube, hence the 4.
    const BeakerConfig& curves() { return session->board().skin().ConfigFor(4); }
    // Frames until `done` holds (bounded); false when it never did.
    template <class Done>
    bool until(Done done, int maxFrames = 60 * 20) {
        // The condition is tested before each step, so one that already holds costs no frame.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            step();
        }
        // One more look after the last step: a limit of 40 allows 40 steps and 41 checks.
        return done();
    }
};

// Tubes are written bottom first, so 0111 gives away its three 1s and keeps the 0, while 1---
// becomes 1111 and is complete.
TEST_F(BeakerView, PouringThreeUnitsTiltsFromTheFullStartAngleToTheEmptyOne) {
    ASSERT_TRUE(start("0111;1---;2233;2332"));
    tap(0);
    tap(1);
    EXPECT_EQ(BeakerViewState::MovingToPour, view(0).state());
    ASSERT_TRUE(until([&] { return view(0).state() == BeakerViewState::Pouring; }, 40))
        << "the flight takes at most 0.5 s";
    // Level(4) is used because the source still holds all four units when the pour begins.
    EXPECT_NEAR(curves().Level(4).pourStartAngle, view(0).tilt(), 1.5f);
    EXPECT_EQ(BeakerViewState::Receiving, view(1).state());
    EXPECT_EQ(4u, view(1).unitCount()) << "the controller added the arriving units at the tap";

    std::vector<float> surface;
    for (int s = 0; s < 3; ++s) {
        // Three samples, 0.9 s apart, all have to fall inside the pour.
        seconds(0.9f);
        surface.push_back(view(1).surfaceY());
    }
    EXPECT_TRUE(std::is_sorted(surface.begin(), surface.end())) << "the target's surface climbs";
    // is_sorted also accepts equal heights, so a surface that never moved is caught only here.
    EXPECT_GT(surface.back() - surface.front(), 1.0f);
    ASSERT_TRUE(until([&] { return view(0).state() != BeakerViewState::Pouring; }, 30));
    // until() stops at the first frame that is no longer Pouring, which is why the short-lived
    // Returning state can be seen.
    EXPECT_EQ(BeakerViewState::Returning, view(0).state());
    settle();
    EXPECT_EQ(BeakerViewState::Idle, view(0).state());
    EXPECT_EQ(1u, view(0).unitCount());
    EXPECT_NEAR(0.0f, view(0).tilt(), 1e-4f);
    EXPECT_TRUE(view(1).capShown()) << "the completed tube gets its cap";
}

TEST_F(BeakerView, ThePourLipFacesTheMiddleOfTheBoard) {
    ASSERT_TRUE(start("1---;1---;2---"));
    struct Case {
        float sourceX, targetX;
        int side;
    };
    // In these cases the side has the sign of the source's x. The target at 0.05 is used from both
    // sides with opposite results, so its own position does not settle the side there.
    for (Case c : {Case{-1.0f, 0.05f, -1}, Case{1.0f, -0.5f, 1}, Case{1.0f, 0.05f, 1},
                   Case{-1.0f, -0.05f, -1}}) {
        SCOPED_TRACE(testing::Message() << c.sourceX << " -> " << c.targetX);
        // A fresh level for each case, since the one before ends with a pour under way and its
        // tubes moved.
        ASSERT_TRUE(start("1---;1---;2---"));
        view(0).node().setWorldPosition({c.sourceX, 0.0f, 0.0f});
        // Placing the node at targetX minus the pour point's offset makes the pour point itself,
        // not the node, land on targetX.
        view(1).node().setWorldPosition(
            {c.targetX - session->board().skin().pourPoint.x, 0.0f, 0.0f});
        tap(0);
        tap(1);
        // No frame is stepped after the second tap: the side is already chosen by then.
        EXPECT_EQ(c.side, view(0).tiltSide());
    }
}

// Of 1122 only the top run, units 2 and 3, shows its colour; units 0 and 1 stay grey with a
// question mark until the 2s have left.
TEST_F(BeakerView, SpecialLevelShowsOnlyTheTopRunThenRevealsWithAFade) {
    ASSERT_TRUE(start("1122;----;3333;----", true));
    BeakerController& v = view(0);
    ASSERT_EQ(4u, v.unitCount());
    EXPECT_TRUE(v.unit(0).hidden());
    EXPECT_TRUE(v.unit(1).hidden());
    EXPECT_FALSE(v.unit(2).hidden());
    EXPECT_FALSE(v.unit(3).hidden());
    EXPECT_EQ(ColorConfig::kHiddenColor, v.unit(0).bodyColour());
    EXPECT_EQ(1.0f, v.unit(0).questionAlpha());
    EXPECT_EQ(session->board().colours().Lookup(u'2')->surfaceColor, v.surfaceSprite().colour())
        << "the top is seen";

    tap(0);
    tap(1);
    // Waits for the source to be back at rest with only its two 1s left, and stops on the first
    // such frame so that the fade can be caught unfinished.
    ASSERT_TRUE(
        until([&] { return v.state() == BeakerViewState::Idle && v.unitCount() == 2; }, 60 * 6));
    const platform::Colour blue = session->board().colours().Lookup(u'1')->liquidColor;
    EXPECT_FALSE(v.unit(0).hidden());
    EXPECT_NE(blue, v.unit(0).bodyColour()) << "still fading in";
    seconds(0.55f);
    // Compared exactly, so the fade has to end on the table's colour and not merely near it.
    EXPECT_EQ(blue, v.unit(0).bodyColour());
    EXPECT_EQ(blue, v.unit(1).bodyColour());
}

// Tube 1 holds one unit, gets two from 3311 and one from 3331: 1 + 2 + 1 = 4, which completes it
// only when both pours have landed.
TEST_F(BeakerView, TwoPoursIntoOneTubeSumAndTheCapWaitsForBoth) {
    ASSERT_TRUE(start("3311;1---;3331;33--"));
    tap(0);
    tap(1);  // two units
    step(3);
    tap(2);
    tap(1);  // one more, while the first still runs
    // The board already counts four here although both pours are still being shown.
    ASSERT_EQ(4, manager().board()[1].count());
    ASSERT_TRUE(until([&] { return view(2).state() == BeakerViewState::Pouring; }, 60));
    ASSERT_EQ(2u, view(1).incoming().size());
    float sum = view(0).pourProgress() + view(2).pourProgress();
    // Progress is counted in units. The second pour has only just begun, so nearly all of this
    // comes from the first one's two units.
    EXPECT_GT(sum, 1.5f);
    // The surface stands where the summed progress puts it: below the full line.
    EXPECT_LT(view(1).surfaceY(), session->board().skin().glass.fillTopY() - 0.5f);
    // Collected over every frame with a pour still arriving, so a cap that flashes up for a single
    // frame fails too.
    bool capEarly = false;
    while (!view(1).incoming().empty()) {
        capEarly = capEarly || view(1).capShown();
        step();
    }
    EXPECT_FALSE(capEarly);
    step(2);
    // Two pours into the tube must still make one completion, not one each.
    EXPECT_EQ(1, view(1).completions());
    EXPECT_TRUE(view(1).capShown());
    EXPECT_GT(view(1).completionEffect().aliveCount(), 0u);
}

TEST_F(BeakerView, AViewPooledMidPourIsSilenced) {
    ASSERT_TRUE(start("0111;1---;2233;2332"));
    tap(0);
    tap(1);
    ASSERT_TRUE(until([&] { return view(0).state() == BeakerViewState::Pouring; }, 40));
    // Taken after the pour has begun, so its own sounds are counted and any later one shows as a
    // difference.
    std::size_t sounds = session->sounds().played.size();
    manager().Restart();  // every view goes back to the pool and is taken again
    // Longer than a three-unit pour lasts, so anything left running from the old level would have
    // shown itself by now.
    seconds(4.0f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(BeakerViewState::Idle, view(i).state()) << i;
        EXPECT_NEAR(0.0f, view(i).tilt(), 1e-5f) << i;
        EXPECT_EQ(0.0f, view(i).bodyNode().localPosition().y) << i;
        EXPECT_FALSE(view(i).streamShown()) << i;
        EXPECT_TRUE(view(i).incoming().empty()) << i;
        EXPECT_EQ(static_cast<std::size_t>(manager().board()[i].count()), view(i).unitCount()) << i;
    }
    EXPECT_TRUE(manager().history().empty());
    EXPECT_EQ(sounds, session->sounds().played.size()) << "no pour sound from the old level";
}

TEST_F(BeakerView, DrainingSeveralUnitsNeverGoesBelowTheBottom) {
    ASSERT_TRUE(start("1122;----;3333;----"));
    session->stock().Set(TypeBuff::Drain, 1);
    ASSERT_TRUE(session->shortcuts().OnKey('d', false));
    tap(0);
    tap(1);
    // A drain is recorded with a negative count: -2 for the two 2s on top of 1122.
    ASSERT_EQ(-2, manager().history().back().count);
    BeakerController& v = view(0);
    float bottom = v.unit(0).node().localPosition().y;
    // The floor is the lip's height less the depth of an empty tube.
    const float lowest = session->board().skin().glass.lipY - curves().Level(0).depth.Evaluate(0);
    bool drained = false;
    // If the tube were Idle from the start this loop would not run at all; the check on drained
    // catches that.
    for (int i = 0; i < 60 * 6 && v.state() != BeakerViewState::Idle; ++i) {
        step();
        drained = drained || v.state() == BeakerViewState::Draining;
        // The count is read again on each turn because units disappear while the tube drains.
        for (std::size_t u = 0; u < v.unitCount(); ++u) {
            // Keeps the lowest position over all frames, so a brief dip counts even if the unit
            // comes back up.
            bottom = std::min(bottom, v.unit(u).node().localPosition().y);
        }
    }
    EXPECT_TRUE(drained);
    EXPECT_GE(bottom, lowest - 1e-4f);
    EXPECT_EQ(2u, v.unitCount());
    EXPECT_FALSE(v.drainTapShown());
}

TEST_F(BeakerView, DrawingOrderHoldsBeyondThirtyThousand) {
    ASSERT_TRUE(start("1---;1---"));
    BeakerController& v = view(0);
    // These give bases of -1000, -30000, -35000 and -42000. The last two lie below -32768, the
    // least a signed 16-bit number holds, so a base squeezed into 16 bits would wrap to a positive
    // value and fail.
    for (int base : {0, 29, 34, 41}) {
        v.SetSortBase(base * -1000 - 1000);
        int b = v.sortBase();
        EXPECT_LT(b, -1000 * base);
        // The unit sits 20 below the base, for example -35020 for -35000, and the surface is drawn
        // behind the unit.
        EXPECT_EQ(b - 20, v.unit(0).order());
        EXPECT_LT(v.surfaceSprite().sortingOrder, v.unit(0).order());
    }
    // Pouring uses the positive base: in front of every resting tube, however far back.
    tap(0);
    tap(1);
    // A number equal to its absolute value is not negative, so the base left at -42000 by the loop
    // must have changed sign.
    EXPECT_EQ(std::abs(v.sortBase()), v.sortBase());
    EXPECT_GT(v.unit(0).order(), 0);
}

TEST_F(BeakerView, ACappedTubePouredOutLosesItsCapAtRest) {
    ASSERT_TRUE(start("1111;----;2222;----"));
    ASSERT_TRUE(view(0).capShown());
    // This moves the units on the board only. The view is told separately on the next line, with
    // the same count of 4, so that both agree once it settles.
    ASSERT_EQ(4, manager().ApplyMove(0, 1));  // what a hint may do
    view(0).PourTo(view(1), 4);
    settle();
    EXPECT_FALSE(view(0).capShown());
    EXPECT_TRUE(view(1).capShown());
}

TEST_F(BeakerView, CapsFollowTheTubeTopsSetting) {
    ASSERT_TRUE(start("1111;----;2222;----"));
    EXPECT_TRUE(view(0).capRendererOn());
    // The change reaches caps already on the board at once, without a frame in between.
    session->board().SetShowTops(false);
    EXPECT_FALSE(view(0).capRendererOn());
    EXPECT_TRUE(view(0).capShown()) << "the tube is still done; only its cap is not drawn";
    manager().Restart();
    step(2);
    EXPECT_FALSE(view(2).capRendererOn()) << "views bound later read the setting too";
    session->board().SetShowTops(true);
    EXPECT_TRUE(view(2).capRendererOn());
}

TEST_F(BeakerView, AnExtraTubeGetsASortBaseOfItsOwn) {
    ASSERT_TRUE(start("12;21|12;21|--;--"));
    // Each key press uses up one tube, so two are needed.
    session->stock().Set(TypeBuff::AddTube, 2);
    ASSERT_TRUE(session->shortcuts().OnKey('t', false));
    settle();
    ASSERT_TRUE(session->shortcuts().OnKey('t', false));
    settle();
    std::vector<int> bases;
    for (std::size_t i = 0; i < manager().views().size(); ++i)
        bases.push_back(view(static_cast<int>(i)).sortBase());
    std::sort(bases.begin(), bases.end());
    // After sorting, equal bases would be neighbours, so finding no equal pair proves them all
    // different.
    EXPECT_EQ(bases.end(), std::adjacent_find(bases.begin(), bases.end()));
    // Three rows of two tubes plus the two added ones.
    EXPECT_EQ(8u, bases.size());
}

TEST_F(BeakerView, CameraFitsAtOnceSmoothlyAndOnResize) {
    ASSERT_TRUE(start("12;21;--"));
    auto& fit = session->board().cameraFit();
    float before = session->board().camera().orthographicSize();
    fit.FitSmooth({40.0f, 10.0f});
    step(2);
    float midway = session->board().camera().orthographicSize();
    // Strictly between the old and the target size: the smooth fit has started but has not jumped
    // to its end.
    EXPECT_GT(midway, before);
    EXPECT_LT(midway, fit.state().targetCameraSize());
    seconds(1.0f);
    EXPECT_NEAR(fit.state().targetCameraSize(), session->board().camera().orthographicSize(),
                1e-3f);

    // A wider window: the aspect is read again and the board refits at once.
    platform::ScreenInfo wide = app->scene().screen();
    // A square window gives the aspect of 1.0 passed below. The bounds of 40 by 10 from the
    // earlier fit must survive the resize.
    wide.width = 640;
    wide.height = 640;
    app->scene().setScreen(wide);
    step(2);
    EXPECT_NEAR(ComputeCameraSize({40.0f, 10.0f}, 1.0f, false),
                session->board().camera().orthographicSize(), 1e-3f);
    // The background still covers the whole view.
    platform::Vec2 bg = session->board().background().node().lossyScale();
    platform::Rect view = session->board().camera().worldView();
    // The width may spill over the view, but the height has to match it.
    EXPECT_GE(bg.x, view.width);
    EXPECT_NEAR(view.height, bg.y, 1e-3f);
}

TEST_F(BeakerView, BackgroundFollowsTheThemeOnlyWhenItChanges) {
    ASSERT_TRUE(start("12;21;--"));
    auto& bg = session->board().background();
    auto* sprite = bg.node().getComponent<platform::Sprite>();
    platform::TexturePtr shown = sprite->texture();
    ASSERT_TRUE(shown);
    sdk::GameSignals::ThemeChanged().Invoke(1);  // already shown: nothing is loaded
    EXPECT_EQ(shown, sprite->texture());
    EXPECT_EQ(1, bg.theme());
    // No such background: nothing shows, rather than a picture of the theme no longer in use.
    sdk::GameSignals::ThemeChanged().Invoke(9);
    // The id is taken over even though no picture was found for it.
    EXPECT_EQ(9, bg.theme());
    EXPECT_FALSE(sprite->visible);
}

// Clip numbers start at 0 while names start at 1, so 2 plays pour_3. Numbers outside 0 to 6 go to
// the nearest end: 11 becomes 6, pour_7, and -4 becomes 0, pour_1.
TEST(EngineSoundsTest, PourClipIsKeptWithinTheClips) {
    platform::Resources resources{std::filesystem::path(TT_SOURCE_DIR) / "resources"};
    EngineSounds sounds(nullptr, resources);
    ASSERT_EQ(7, sounds.PourClipCount());
    sounds.PlayPour(2);
    sounds.PlayPour(11);
    sounds.PlayPour(-4);
    EXPECT_EQ((std::vector<std::string>{"pour_3", "pour_7", "pour_1"}), sounds.played);
}

}  // namespace
}  // namespace tt::play::test

namespace tt::play::test {
namespace {

// Tap, tap again (the tube is lowered), and tap a third time while it is still going down:
// it is lifted again and at rest, so a pour and every power-up still work.
TEST_F(BeakerView, LiftingATubeThatIsBeingLoweredLeavesItIdle) {
    ASSERT_TRUE(start("1122;2211;----;----"));
    // Set once, before the loop; the key press at the end relies on it outlasting the restarts.
    session->stock().Set(TypeBuff::Hint, 1);
    struct Case {
        int framesBetween;
    };
    // With 0 the taps follow each other without a frame between them; 3 and 15 catch the tube at
    // later points of its movement.
    for (Case c : {Case{0}, Case{3}, Case{15}}) {
        SCOPED_TRACE(c.framesBetween);
        ASSERT_TRUE(start("1122;2211;----;----"));
        tap(0);
        step(c.framesBetween);
        tap(0);
        EXPECT_EQ(BeakerViewState::Returning, view(0).state());
        step(c.framesBetween);
        tap(0);
        EXPECT_EQ(0, manager().selected());
        EXPECT_EQ(BeakerViewState::Idle, view(0).state());
        // Gives a lowering that was not cancelled time to finish and disturb the lifted tube.
        seconds(1.0f);
        EXPECT_TRUE(manager().AllTubesIdle()) << "no tube stays in a moving state";
        tap(2);
        // Exactly one move is expected in each round, so start() must also have emptied the
        // history.
        EXPECT_EQ(1u, manager().history().size()) << "the lifted tube pours";
    }
    settle();
    EXPECT_TRUE(session->shortcuts().OnKey('h', false)) << "power-ups are not refused";
}

}  // namespace
}  // namespace tt::play::test
