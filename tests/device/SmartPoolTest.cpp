/*
 * Exercises a pool that hands out copies of a template and takes them back for reuse. Spawn gives
 * a resting copy if there is one and otherwise has the template's factory make a new one; Despawn
 * puts a copy to rest and refuses one that already rests or has no pool. The fixture collects the
 * log lines, since a refused call explains itself there.
 */
#include "device/pool/SmartPool.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/game/DelayRoutines.h"
#include "sdk/game/GameLog.h"

namespace tt::device {
namespace {

// A stand-in for a tube view: it can be mid-animation with a pending "came to rest" callback.
class FakeView : public Poolable {
public:
    explicit FakeView(sdk::DelayRoutines& delays) : delays(delays) {}

    void onTake(const PoolPlacement& at) override {
        x = at.x;
        active = true;
        state = 0;
        ++takes;
    }
    void onReturn() override {
        life.renew();  // drops the pending pour end
        state = 0;
        onRest = nullptr;
        active = false;
    }
    bool isAlive() const override { return !destroyed; }

    void startPour(std::function<void()> finished) {
        state = 3;
        onRest = std::move(finished);
        // The delay is tied to the life token, so renewing the token in onReturn cancels it.
        // Otherwise the late call would reach a view that may already be in use again.
        delays.DelayByTime(1.0f, life.ref(), [this] {
            state = 0;
            if (onRest) onRest();
        });
    }

    sdk::DelayRoutines& delays;
    sdk::OwnerToken life;
    std::function<void()> onRest;
    float x = 0;
    int state = 0;
    // Not cleared on return, so a reused copy shows 2 where a new one shows 1.
    int takes = 0;
    bool active = false;
    // Set by a test to make isAlive() answer false while the object itself still exists and can be
    // examined.
    bool destroyed = false;
};

class SmartPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdk::GameLog::SetSink(
            [this](sdk::GameLog::Level, const std::string& line) { lines.push_back(line); });
    }
    // The sink is static and captures this fixture, so it must be taken out before the fixture
    // goes away.
    void TearDown() override { sdk::GameLog::ResetSink(); }

    // Declared before the pool and so destroyed after it: the views made by the factory below keep
    // a reference to these delays.
    sdk::DelayRoutines delays;
    PoolTemplate beaker{"Beaker 1", [this] { return std::make_unique<FakeView>(delays); }};
    SmartPool pools;
    std::vector<std::string> lines;
};

TEST_F(SmartPoolTest, CopiesAreNamedByCounterAndReusedWithoutRenaming) {
    std::vector<std::string> names;
    std::vector<Poolable*> made;
    // Twelve copies take the counter past 9, where the two-digit suffix no longer needs its
    // leading zero.
    for (int i = 0; i < 12; ++i) {
        made.push_back(pools.Spawn(beaker, {static_cast<float>(i), 0, 0, 0}));
        names.push_back(made.back()->poolName());
    }
    EXPECT_EQ(names[0], "Beaker 1_00");
    EXPECT_EQ(names[2], "Beaker 1_02");
    EXPECT_EQ(names[9], "Beaker 1_09");
    EXPECT_EQ(names[10], "Beaker 1_10");
    EXPECT_EQ(pools.GetPool(beaker).containerName(), "Beaker 1_pool");

    ASSERT_TRUE(pools.Despawn(*made[1]));
    auto* again = pools.SpawnAs<FakeView>(beaker, {5, 0, 0, 0});
    EXPECT_EQ(again, made[1]);
    EXPECT_EQ(again->poolName(), "Beaker 1_01");
    EXPECT_EQ(again->x, 5);
    EXPECT_EQ(again->takes, 2);
    EXPECT_EQ(pools.GetPool(beaker).counter(), 12);
}

TEST_F(SmartPoolTest, DestroyedWhileRestingIsSkipped) {
    auto* first = pools.SpawnAs<FakeView>(beaker);
    auto* second = pools.SpawnAs<FakeView>(beaker);
    pools.Despawn(*first);
    pools.Despawn(*second);
    // The second view was returned last and would be handed out first; as it is no longer alive,
    // the pool must go on to the one beneath it.
    second->destroyed = true;  // top of the stack
    EXPECT_EQ(pools.Spawn(beaker), first);
    EXPECT_EQ(pools.GetPool(beaker).size(), 1u);
}

TEST_F(SmartPoolTest, ReturningTwiceOrWithoutPoolIsRefused) {
    auto* view = pools.SpawnAs<FakeView>(beaker);
    EXPECT_TRUE(pools.Despawn(*view));
    EXPECT_FALSE(pools.Despawn(*view));
    // Only one copy rests, so two spawns must give two different objects.
    EXPECT_NE(pools.Spawn(beaker), pools.Spawn(beaker));

    FakeView loose(delays);
    loose.active = true;
    // The answer is false, yet onReturn has run: nothing else in the view clears active.
    EXPECT_FALSE(pools.Despawn(loose));
    EXPECT_FALSE(loose.active);  // silenced even so
    EXPECT_EQ(lines.back(), " is not exist pool. It will be destroyed");
}

// A template that makes nothing spawns nothing, says so, counts no copy, and leaves the
// other pools working.
TEST_F(SmartPoolTest, AMissingTemplateSpawnsNothingWithALine) {
    // Two ways to have no template: no factory at all, and a factory that returns a null pointer.
    PoolTemplate noFactory{"Tube A", nullptr};
    PoolTemplate givesNothing{"Tube B", [] { return std::unique_ptr<Poolable>(); }};
    for (const PoolTemplate* missing : {&noFactory, &givesNothing}) {
        SCOPED_TRACE(missing->name());
        // Emptied for each template, so that the single line checked below belongs to this spawn.
        lines.clear();
        EXPECT_EQ(nullptr, pools.Spawn(*missing));
        ASSERT_EQ(1u, lines.size());
        EXPECT_EQ(missing->name() + " has no template to copy; nothing spawned", lines[0]);
        EXPECT_EQ(0, pools.GetPool(*missing).counter());
        EXPECT_EQ(0u, pools.GetPool(*missing).size());
    }
    EXPECT_NE(nullptr, pools.Spawn(beaker));
}

TEST_F(SmartPoolTest, ViewReturnedMidPourNeverCallsBack) {
    int finished = 0;
    auto* view = pools.SpawnAs<FakeView>(beaker);
    view->startPour([&] { ++finished; });
    pools.Despawn(*view);
    auto* reused = pools.SpawnAs<FakeView>(beaker);
    ASSERT_EQ(reused, view);
    // Two seconds is past the one-second pour, so the callback would have run by now had it
    // survived the return. The reused view is the same object, which is how an old callback could
    // disturb its new user.
    delays.Tick(2, 2);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(reused->state, 0);
}

}  // namespace
}  // namespace tt::device
