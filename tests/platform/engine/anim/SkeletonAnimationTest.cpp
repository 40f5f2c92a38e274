/*
 * Plays clips from a small JSON text on a matching tree of nodes and checks the pose, the reported
 * events and the visible skin parts. Timelines find their nodes by path below the chest, and
 * events and completions go into one shared log, so their order can be compared. Most tests move
 * time on by hand with advance; one lets the scene's frames do it.
 */
#include "platform/engine/anim/SkeletonAnimation.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Tintable.h"

namespace tt::platform {
namespace {

// The lid turns evenly from 0 to 90 degrees within one second. The events of "open" are listed out
// of time order, yet "begin" at 0 must be reported before "coins" at 0.5. A timeline with an
// unknown property does not stop the text from loading, and one without a path, as in "idle",
// moves the chest itself.
constexpr const char* kChest = R"({
  "clips": [
    {"name": "open", "timelines": [
        {"path": "Lid", "property": "rotation", "keys": [[0, 0, 90, 90], [1, 90, 90, 90]]},
        {"path": "Lid/Shine", "property": "alpha", "keys": [[0, 0, 1, 1], [1, 1, 1, 1]]},
        {"path": "", "property": "bogus", "keys": [[0, 1]]}],
     "events": [{"time": 0.5, "name": "coins", "int": 3}, {"time": 0, "name": "begin"}]},
    {"name": "idle", "duration": 0.5, "timelines": [
        {"property": "y", "keys": [[0, 0, 0, 0], [0.25, 1, 0, 0], [0.5, 0, 0, 0]]}],
     "events": [{"time": 0.25, "name": "bob"}]}
  ],
  "skins": {"wood": ["Wood"], "gold": ["Gold"]}
})";

// The least that an alpha timeline needs: a component whose colour can be read and set.
struct Shine : Component, Tintable {
    Colour c{1, 1, 1, 1};
    Colour colour() const override { return c; }
    void setColour(const Colour& x) override { c = x; }
};

struct ChestFixture {
    Scene scene;
    Node* chest;
    Node* lid;
    Shine* shine;
    SkeletonAnimation* anim;
    std::vector<std::string> log;
    ChestFixture() {
        chest = &scene.createNode("Chest");
        lid = chest->createChild("Lid");
        // Differs from the clip's first key, which is 0, so a test can tell the setup pose from
        // the start of the clip.
        lid->setLocalRotation(-5);
        shine = &lid->createChild("Shine")->addComponent<Shine>();
        chest->createChild("Wood");
        chest->createChild("Gold");
        anim = &chest->addComponent<SkeletonAnimation>();
        auto data = SkeletonData::fromJson(kChest);
        EXPECT_TRUE(data);
        anim->setData(std::make_shared<SkeletonData>(*data));
        anim->onEvent.addListener(
            [this](const AnimationEventKey& k) { log.push_back("event " + k.name); });
        anim->onComplete.addListener(
            [this](const std::string& n) { log.push_back("complete " + n); });
    }
};

TEST(SkeletonAnimation, PlaysClipByNameWithEventsAndHoldsItsEnd) {
    ChestFixture f;
    EXPECT_FALSE(f.anim->setAnimation(0, "dance", false)) << "unknown clip";
    ASSERT_TRUE(f.anim->setAnimation(0, "open", false));
    // Setting a clip applies its first pose at once, before any time has passed.
    EXPECT_FLOAT_EQ(f.lid->localRotation(), 0.0f);
    f.anim->advance(0.25f);
    EXPECT_NEAR(f.lid->localRotation(), 22.5f, 1e-3f);
    EXPECT_NEAR(f.shine->c.a, 0.25f, 1e-4f);
    f.anim->advance(0.5f);
    // Now at 1.25 s, past the end at 1 s: the lid holds 90 degrees, and the further second below
    // must not report a second completion.
    f.anim->advance(0.5f);
    EXPECT_FLOAT_EQ(f.lid->localRotation(), 90.0f);
    EXPECT_TRUE(f.anim->isComplete());
    f.anim->advance(1.0f);
    const std::vector<std::string> want{"event begin", "event coins", "complete open"};
    EXPECT_EQ(f.log, want);
    EXPECT_EQ(f.anim->currentAnimation(), "open");
}

TEST(SkeletonAnimation, LoopsReportEachWrapAndQueuedClipsFollow) {
    ChestFixture f;
    f.anim->setAnimation(0, "idle", true);
    f.anim->advance(0.25f);
    EXPECT_NEAR(f.chest->localPosition().y, 1.0f, 1e-4f);
    f.anim->advance(0.5f);  // wraps once, lands on 0.25 again
    EXPECT_NEAR(f.chest->localPosition().y, 1.0f, 1e-4f);
    // The queued clip waits for the running loop to end, at 1.0 s in all, and then for its own
    // delay of 0.1 s. The last advance takes it to 0.5 s, exactly where "coins" lies, so an event
    // on the edge of a step is reported.
    f.anim->addAnimation(0, "open", false, 0.1f);
    f.anim->advance(0.25f);  // finishes the loop
    f.anim->advance(0.1f);   // the delay
    f.anim->advance(0.5f);
    EXPECT_EQ(f.anim->currentAnimation(), "open");
    // "bob" comes at 0.25 and 0.75 s and the loop ends at 0.5 and 1.0 s.
    const std::vector<std::string> want{"event bob",     "complete idle", "event bob",
                                        "complete idle", "event begin",   "event coins"};
    EXPECT_EQ(f.log, want);
}

TEST(SkeletonAnimation, ResetSkinsAndDrivenByTheScene) {
    ChestFixture f;
    EXPECT_FALSE(f.chest->find("Wood")->activeSelf()) << "no skin set: skin parts hidden";
    EXPECT_TRUE(f.anim->setSkin("gold"));
    EXPECT_TRUE(f.chest->find("Gold")->activeSelf());
    EXPECT_FALSE(f.anim->setSkin("silver"));
    f.anim->setAnimation(0, "open", false);
    f.anim->timeScale = 2.0f;
    // 15 frames of 1/60 s are 0.25 s, doubled by timeScale to 0.5 s, which is half of the turn: 45
    // degrees.
    for (int i = 0; i < 15; ++i) f.scene.frame(1.0 / 60.0);
    EXPECT_NEAR(f.lid->localRotation(), 45.0f, 1e-2f);
    f.anim->initialize();
    EXPECT_FLOAT_EQ(f.lid->localRotation(), -5.0f) << "back to the setup pose";
    EXPECT_FLOAT_EQ(f.shine->c.a, 1.0f);
    EXPECT_EQ(f.anim->currentAnimation(), "");
    EXPECT_TRUE(f.chest->find("Gold")->activeSelf()) << "the skin survives a reset";
}

TEST(SkeletonAnimation, ListenerThatRestartsTheClipIsSafe) {
    ChestFixture f;
    int starts = 0;
    // Restarts the clip from inside its own event. The counter rises with each "coins", and the
    // third one finds it at 2 and lets the clip run on, so starts ends at 3.
    f.anim->onEvent.addListener([&](const AnimationEventKey& k) {
        if (k.name == "coins" && starts++ < 2) f.anim->setAnimation(0, "open", false);
    });
    f.anim->setAnimation(0, "open", false);
    // Ten steps make 3 s, enough for two runs cut off at "coins" and a full one: 0.5 + 0.5 + 1 = 2
    // s.
    for (int i = 0; i < 10; ++i) f.anim->advance(0.3f);
    EXPECT_EQ(starts, 3);
    EXPECT_TRUE(f.anim->isComplete());
}

TEST(SkeletonData, RefusesTextWithoutClips) {
    std::string why;
    EXPECT_FALSE(SkeletonData::fromJson("not json", &why));
    EXPECT_EQ(why, "not a JSON object");
    // A clip without a name is not taken, and as nothing else is left the whole text is refused.
    EXPECT_FALSE(SkeletonData::fromJson(R"({"clips":[{"nameless":1}]})", &why));
    EXPECT_EQ(why, "no clip");
}

}  // namespace
}  // namespace tt::platform
