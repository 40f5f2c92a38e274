/*
 * Checks that the renderer can skip a frame that looks like the last one and still leave the right
 * picture in the target. The fixture holds one scene with a red square, and drawIfChanged()
 * advances it and reports whether anything was drawn. The tests cover a still scene, a list of
 * changes that must each cause a redraw, and a side by side run against a second scene drawn with
 * draw(). What the renderer remembers of the last frame carries over between calls, so the order
 * of calls matters.
 */
#include <cstring>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/render/RenderTestScene.h"
#include "platform/engine/render/Sprite.h"

namespace tt::platform {
namespace {

struct UnchangedFrame : ::testing::Test {
    test::RenderTestScene t{80, 80, 4.0f};
    Sprite* square = nullptr;

    void SetUp() override {
        square = &t.scene.createNode("Square").addComponent<Sprite>();
        square->setSize({2, 2});
        square->setColour(Colour::fromBytes(200, 40, 40));
    }
    bool drawIfChanged() {
        t.scene.frame(1.0 / 60.0);
        // The final true allows the renderer to skip an unchanged frame; the result is false when
        // it did.
        return t.renderer.render(t.scene, *t.target, true);
    }
};

TEST_F(UnchangedFrame, IsNotDrawnAgainAndTheTargetKeepsThePicture) {
    ASSERT_TRUE(drawIfChanged()) << "the first frame is always drawn";
    const SurfacePtr before = t.target->readPixels();
    EXPECT_FALSE(drawIfChanged());
    EXPECT_FALSE(drawIfChanged());
    const SurfacePtr after = t.target->readPixels();
    ASSERT_EQ(before->h * before->pitch, after->h * after->pitch);
    EXPECT_EQ(0, std::memcmp(before->pixels, after->pixels,
                             static_cast<std::size_t>(before->h * before->pitch)));
}

// Every kind of change to what is drawn makes the frame differ; invalidate() forces one.
TEST_F(UnchangedFrame, AnyChangeOnScreenDrawsTheFrame) {
    struct Change {
        const char* what;
        std::function<void(UnchangedFrame&)> apply;
    };
    const std::vector<Change> changes = {
        {"moved",
         [](UnchangedFrame& f) {
             f.square->node().setLocalPosition({0.5f, 0, 0});
         }},
        {"tinted", [](UnchangedFrame& f) { f.square->setColour(Colour::fromBytes(1, 2, 3)); }},
        {"background",
         [](UnchangedFrame& f) { f.t.camera->setBackground(Colour::fromBytes(9, 9, 9)); }},
        {"hidden", [](UnchangedFrame& f) { f.square->node().setActive(false); }},
        {"window lost its picture", [](UnchangedFrame& f) { f.t.renderer.invalidate(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Settles the scene first. The result is ignored because it is true only for the first
        // change in the list; later rounds start from a frame already drawn.
        drawIfChanged();
        ASSERT_FALSE(drawIfChanged());
        // Changes pile up, since the fixture is not reset between rounds; each must differ from
        // the state the previous one left.
        change.apply(*this);
        EXPECT_TRUE(drawIfChanged());
        // A change costs one redraw only, and this holds after invalidate() as well.
        EXPECT_FALSE(drawIfChanged());
    }
}

// The same pixels whether a frame is replayed after an unchanged one or drawn every time.
TEST_F(UnchangedFrame, OnDemandDrawingShowsWhatDrawingEveryFrameShows) {
    test::RenderTestScene every{80, 80, 4.0f};
    auto& other = every.scene.createNode("Square").addComponent<Sprite>();
    other.setSize({2, 2});
    other.setColour(Colour::fromBytes(200, 40, 40));
    for (int frame = 0; frame < 6; ++frame) {
        // Both squares move on frames 2 and 5, to x = 0.5 and 1.25. The frames between leave the
        // scene still, so skipped and redrawn frames are both compared.
        if (frame % 3 == 2) {
            const Vec3 at{0.25f * static_cast<float>(frame), 0, 0};
            square->node().setLocalPosition(at);
            other.node().setLocalPosition(at);
        }
        drawIfChanged();
        const SurfacePtr expected = every.draw();
        const SurfacePtr actual = t.target->readPixels();
        EXPECT_EQ(0, std::memcmp(expected->pixels, actual->pixels,
                                 static_cast<std::size_t>(expected->h * expected->pitch)))
            << "frame " << frame;
    }
}

}  // namespace
}  // namespace tt::platform
