// Real touches and keys through the engine's input, as a player's would arrive.


#include "ViewFixture.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/Node.h"

namespace tt::play::test {
namespace {

class ScriptedInput : public ViewFixture {
protected:
    platform::Vec2 screenOf(int tube) {
        platform::Vec3 p = view(tube).node().worldPosition();
        return session->board().camera().worldToScreen({p.x, p.y});
    }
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
    ASSERT_TRUE(start("2211;11--;22--"));
    EXPECT_TRUE(session->board().tutorialHand().activeSelf());
    touch(1);
    EXPECT_EQ(-1, manager().selected()) << "only tube 0 lifts on the first level";
    touch(0);
    EXPECT_EQ(0, manager().selected());
    touch(1);
    EXPECT_EQ(1u, manager().history().size());
    EXPECT_FALSE(session->board().tutorialHand().activeSelf());
    settle();
    touch(0);
    touch(2);
    settle();
    seconds(1.5f);
    EXPECT_TRUE(manager().IsSolved());
    EXPECT_EQ(1, rules.victories);
}

TEST_F(ScriptedInput, ADragFromOneTubeToAnotherPours) {
    ASSERT_TRUE(start("1122;22--;----"));
    platform::Vec2 from = screenOf(0), to = screenOf(1);
    app->scene().input().touchDown(0, from);
    step();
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
    ASSERT_EQ("11", manager().board()[0].code());
    key(platform::Key::Z, platform::kModCtrl);  // the engine input holds its own modifier bits
    settle();
    EXPECT_EQ("1122", manager().board()[0].code());
    EXPECT_EQ(4u, view(0).unitCount()) << "the view follows the undo";
    touch(0);
    touch(2);
    settle();
    key(static_cast<platform::Key>('r'));
    settle();
    EXPECT_TRUE(manager().history().empty());
    EXPECT_EQ("1122", manager().board()[0].code());
}

}  // namespace
}  // namespace tt::play::test
