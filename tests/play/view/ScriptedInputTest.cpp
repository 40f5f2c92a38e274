// Real touches and keys through the engine's input, as a player's would arrive.

#include "ViewFixture.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"

namespace tt::play::test {
namespace {

class ScriptedInput : public ViewFixture {
protected:
    // Tubes sit in world space and the input takes screen points, so the position goes through the
    // board's camera; z is dropped.
    platform::Vec2 screenOf(int tube) {
        platform::Vec3 p = view(tube).node().worldPosition();
        return session->board().camera().worldToScreen({p.x, p.y});
    }
    // One frame runs after the press and one after the release, so the game handles each in its
    // own frame. On return the selection and history can be checked, but a pour may still be
    // animating.
    void touch(int tube) {
        platform::Vec2 at = screenOf(tube);
        app->scene().input().touchDown(0, at);
        step();
        app->scene().input().touchUp(0, at);
        step();
    }
    void key(platform::Key k, std::uint32_t modifiers = 0) {
        app->scene().input().keyDown(k, modifiers);
        step();
        app->scene().input().keyUp(k, modifiers);
        step();
    }
};

TEST_F(ScriptedInput, TheTutorialLevelIsWonWithTwoPoursOfTaps) {
    rules.tutorial = true;
    rules.level = 1;
    // The last unit in the text is the top of a tube. Pouring 0 onto 1 leaves 22, 1111 and 22;
    // pouring 0 onto 2 then makes 2222.
    ASSERT_TRUE(start("2211;11--;22--"));
    EXPECT_TRUE(session->board().tutorialHand().activeSelf());
    touch(1);
    EXPECT_EQ(-1, manager().selected()) << "only tube 0 lifts on the first level";
    touch(0);
    EXPECT_EQ(0, manager().selected());
    touch(1);
    // The pour enters the history as soon as the second tap is handled, before settle() lets its
    // animation end.
    EXPECT_EQ(1u, manager().history().size());
    EXPECT_FALSE(session->board().tutorialHand().activeSelf());
    settle();
    touch(0);
    touch(2);
    settle();
    // settle() waits only for the tubes to rest; these 90 more frames leave time for the victory
    // to reach the rules.
    seconds(1.5f);
    EXPECT_TRUE(manager().IsSolved());
    EXPECT_EQ(1, rules.victories);
}

TEST_F(ScriptedInput, ADragFromOneTubeToAnotherPours) {
    ASSERT_TRUE(start("1122;22--;----"));
    platform::Vec2 from = screenOf(0), to = screenOf(1);
    app->scene().input().touchDown(0, from);
    step();
    // Each move covers a fifth of the way in x at the starting height, so the last one, i = 5,
    // reaches to.x.
    for (int i = 1; i <= 5; ++i) {
        app->scene().input().touchMove(
            0, {from.x + (to.x - from.x) * static_cast<float>(i) / 5.0f, from.y});
        step();
    }
    app->scene().input().touchUp(0, to);
    step();
    ASSERT_EQ(1u, manager().history().size());
    EXPECT_EQ((PourRecord{0, 1, 2}), manager().history().back());
}

TEST_F(ScriptedInput, KeysUndoAndRestart) {
    ASSERT_TRUE(start("1122;22--;----"));
    session->stock().Set(TypeBuff::Undo, 1);
    touch(0);
    touch(1);
    settle();
    // Tube 0 has given its top 22 to tube 1, so 11 is left.
    ASSERT_EQ("11", manager().board()[0].code());
    key(platform::Key::Z, platform::kModCtrl);  // the engine input holds its own modifier bits
    settle();
    EXPECT_EQ("1122", manager().board()[0].code());
    EXPECT_EQ(4u, view(0).unitCount()) << "the view follows the undo";
    // After the undo tube 0 already reads 1122 again, so a new pour is needed; without it the
    // check of tube 0 after the restart would prove nothing.
    touch(0);
    touch(2);
    settle();
    key(static_cast<platform::Key>('r'));
    settle();
    EXPECT_TRUE(manager().history().empty());
    EXPECT_EQ("1122", manager().board()[0].code());
}

// A screen's backing laid over a tube (the power-up bar's shelf) counts as a screen button:
// a tap on it does not lift the tube under it, and a drag that ends on it does not pour there.
TEST_F(ScriptedInput, TouchesOnAScreenOverATubeStayWithTheScreen) {
    ASSERT_TRUE(start("1122;22--;----"));
    const platform::Vec2 under = screenOf(1);
    platform::Node& ui = app->scene().createNode("Screen");
    ui.addComponent<platform::Canvas>();
    platform::Node& backing = app->scene().createNode("Backing", &ui);
    auto& rect = backing.addComponent<platform::RectTransform>();
    // Everything right of a little left of tube 1 is covered; tube 0 stays reachable.
    const float edge = under.x - 30.0f;
    // The pixel edge is scaled by 720 / 360 = 2: an edge at 100 gives a left inset of 200, with
    // the other three sides at 0.
    rect.stretchToParent(edge * 720.0f / static_cast<float>(kWidth), 0.0f, 0.0f, 0.0f);
    backing.addComponent<platform::Image>();
    step(2);
    // These two checks pin the setup: the screen covers tube 1 and leaves tube 0 free.
    ASSERT_TRUE(app->scene().events().raycastUi(under));
    ASSERT_FALSE(app->scene().events().raycastUi(screenOf(0)));
    touch(1);
    EXPECT_EQ(-1, manager().selected()) << "the tube under the screen is not lifted";
    app->scene().input().touchDown(0, screenOf(0));
    step();
    // Tube 0 must really be lifted here, or the empty history below could come from a press that
    // missed.
    ASSERT_EQ(0, manager().selected());
    app->scene().input().touchMove(0, under);
    step();
    app->scene().input().touchUp(0, under);
    step();
    EXPECT_TRUE(manager().history().empty()) << "the release over the screen pours nowhere";
}

}  // namespace
}  // namespace tt::play::test
