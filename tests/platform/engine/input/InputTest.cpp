/*
 * Feeds raw touch, key, text and wheel events to Input and checks what a frame sees of them.
 * Events wait until beginFrame, which then publishes the state that the queries return until the
 * next call. A press and release that arrive together are spread over successive frames, so that
 * code polling once per frame misses neither.
 */
#include "platform/engine/input/Input.h"

#include <gtest/gtest.h>

namespace tt::platform {
namespace {

TEST(Input, TouchPhasesOneChangePerFrameEvenForQuickTaps) {
    Input in;
    in.touchDown(0, {10, 20});
    in.touchUp(0, {12, 20});
    in.touchDown(0, {50, 50});  // a second tap, queued behind the first
    struct Frame {
        TouchPhase phase;
        Vec2 position;
    };
    const Frame want[] = {{TouchPhase::Began, {10, 20}},
                          {TouchPhase::Ended, {12, 20}},
                          {TouchPhase::Began, {50, 50}}};
    // All three events were queued before the first beginFrame, yet each gets a frame of its own.
    for (const Frame& f : want) {
        in.beginFrame();
        ASSERT_EQ(in.touchCount(), 1u);
        EXPECT_EQ(in.touch(0).phase, f.phase);
        EXPECT_EQ(in.touch(0).position, f.position);
    }
    in.beginFrame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
    // Two moves in one frame merge into one change: from (50, 50) to (70, 60) the delta is (20,
    // 10), while the start position stays at the press.
    in.touchMove(0, {60, 55});
    in.touchMove(0, {70, 60});
    in.beginFrame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.touch(0).deltaPosition, (Vec2{20, 10}));
    EXPECT_EQ(in.touch(0).startPosition, (Vec2{50, 50}));
    in.touchCancel(0);
    in.beginFrame();
    EXPECT_EQ(in.touch(0).phase, TouchPhase::Canceled);
    // A cancelled touch is reported for one frame and is gone in the next.
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 0u);
}

TEST(Input, MultiTouchMovesWithoutAPressAreIgnored) {
    Input in;
    in.touchMove(3, {1, 1});  // mouse hover
    in.touchDown(1, {0, 0});
    in.touchDown(2, {5, 5});
    in.beginFrame();
    EXPECT_EQ(in.touchCount(), 2u);
    EXPECT_TRUE(in.anyTouchBegan());
    EXPECT_EQ(in.findTouch(3), nullptr);
    in.touchUp(2, {5, 6});
    in.beginFrame();
    EXPECT_TRUE(in.anyTouchEnded());
    EXPECT_EQ(in.findTouch(1)->phase, TouchPhase::Stationary);
    // The pointer follows the latest touch event, here the release of touch 2, although touch 1 is
    // still down.
    EXPECT_EQ(in.pointerPosition(), (Vec2{5, 6}));
}

TEST(Input, KeysTextAndModifiers) {
    Input in;
    in.keyDown(Key::A, kModCtrl);
    in.text("é");
    in.keyUp(Key::A, kModNone);
    in.beginFrame();
    // The release is already queued but held back a frame, so the key counts as held, Ctrl is
    // still set and the frame lists one key event.
    EXPECT_TRUE(in.keyPressed(Key::A));
    EXPECT_TRUE(in.keyHeld(Key::A));
    EXPECT_EQ(in.modifiers(), kModCtrl);
    EXPECT_EQ(in.textThisFrame(), "é");
    ASSERT_EQ(in.keyEvents().size(), 1u);
    in.beginFrame();
    EXPECT_TRUE(in.keyReleased(Key::A));
    EXPECT_FALSE(in.keyHeld(Key::A));
    EXPECT_TRUE(in.textThisFrame().empty());
    in.keyDown(Key::Escape, 0);
    in.beginFrame();
    in.releaseAll();
    in.beginFrame();
    EXPECT_FALSE(in.keyHeld(Key::Escape));
}

}  // namespace
// A frame's wheel notches add up, at the pointer place of the last; the next frame has none.
TEST(Input, WheelNotchesAddUpForOneFrame) {
    Input in;
    in.wheel({10, 20}, {0, 1});
    in.wheel({30, 40}, {0.5f, 2});
    in.beginFrame();
    EXPECT_FLOAT_EQ(0.5f, in.wheelThisFrame().x);
    EXPECT_FLOAT_EQ(3.0f, in.wheelThisFrame().y);
    EXPECT_FLOAT_EQ(30.0f, in.wheelPosition().x);
    // Turning the wheel also moves the pointer, with no touch involved.
    EXPECT_FLOAT_EQ(40.0f, in.pointerPosition().y);
    in.beginFrame();
    EXPECT_FLOAT_EQ(0.0f, in.wheelThisFrame().y);
}

}  // namespace tt::platform
