// A pooled effect goes back to its pool a set time (game time) after each time it shows.

#include "device/pool/DeSpawnByTime.h"

#include <gtest/gtest.h>

#include "device/pool/SmartPool.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Time.h"

namespace tt::device {
namespace {

// A pooled node: shown when taken, hidden when returned.
class TimedSpark : public Poolable {
public:
    TimedSpark(platform::Scene& scene, SmartPool& pool) : node(scene.createNode("Spark")) {
        node.setActive(false);
        node.addComponent<DeSpawnByTime>(pool, *this, 0.5f);
    }
    void onTake(const PoolPlacement&) override { node.setActive(true); }
    void onReturn() override { node.setActive(false); }

    platform::Node& node;
};

class DeSpawnByTimeTest : public ::testing::Test {
protected:
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) scene.frame(1.0 / 60);
    }
    platform::Scene scene;
    SmartPool pool;
    PoolTemplate spark{"Spark", [this] { return std::make_unique<TimedSpark>(scene, pool); }};
};

TEST_F(DeSpawnByTimeTest, ReturnsAfterItsDelayEachTimeItIsTaken) {
    Poolable* taken = pool.Spawn(spark);
    ASSERT_NE(nullptr, taken);
    seconds(0.4f);
    EXPECT_FALSE(taken->inPool());
    seconds(0.2f);
    EXPECT_TRUE(taken->inPool());
    // Taken again: the wait starts afresh.
    EXPECT_EQ(taken, pool.Spawn(spark));
    seconds(0.4f);
    EXPECT_FALSE(taken->inPool());
    seconds(0.2f);
    EXPECT_TRUE(taken->inPool());
}

TEST_F(DeSpawnByTimeTest, WaitsInGameTimeAndNotAfterAHandReturn) {
    Poolable* taken = pool.Spawn(spark);
    scene.time().setTimeScale(0.0f);
    seconds(2.0f);
    EXPECT_FALSE(taken->inPool());
    scene.time().setTimeScale(1.0f);
    // Returned by hand first: the timer is dropped, and taking it again starts a new one.
    ASSERT_TRUE(pool.Despawn(*taken));
    EXPECT_EQ(taken, pool.Spawn(spark));
    seconds(0.3f);
    EXPECT_FALSE(taken->inPool());
    seconds(0.3f);
    EXPECT_TRUE(taken->inPool());
}

}  // namespace
}  // namespace tt::device
