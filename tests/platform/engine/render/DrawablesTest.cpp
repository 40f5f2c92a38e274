/*
 * Draws small scenes offscreen and reads pixels back to check the camera's size and position and a
 * fading sprite, then counts live particles without drawing at all. The pixel tests build a
 * RenderTestScene, add a sprite and probe frames returned by draw(), where (20, 20, 20) is the
 * scene's background. Time moves only by explicit steps: scene.frame() for tweens, simulate() for
 * particles. Because draw() itself runs one scene.frame(), it also advances a running tween.
 */
#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/tween/TweenManager.h"

namespace tt::platform {
namespace {

using test::near;
using test::pixelAt;
using test::RenderTestScene;

TEST(CameraSize, IsHalfTheViewHeight) {
    for (float size : {5.0f, 2.5f}) {
        RenderTestScene t(100, 100, size);
        auto& s = t.scene.createNode("S").addComponent<Sprite>();
        s.setSize({2, 2});
        s.setColour(Colour::fromBytes(255, 255, 255));
        SurfacePtr frame = t.draw();
        // A 2-unit sprite covers 2 / (2 * size) of the view: 20 px at size 5, 40 px at 2.5.
        const int half = static_cast<int>(50.0f / size);
        // Probes sit two pixels either side of the sprite's right edge: x = 58 and 62 at size 5, x
        // = 68 and 72 at size 2.5.
        EXPECT_TRUE(near(pixelAt(frame.get(), 50 + half - 2, 50), 255, 255, 255)) << size;
        EXPECT_TRUE(near(pixelAt(frame.get(), 50 + half + 2, 50), 20, 20, 20)) << size;
    }
}

TEST(CameraPosition, MovesTheView) {
    RenderTestScene t(100, 100, 5.0f);
    // Camera and sprite move by the same 3 units, so the sprite lands in the centre; with the
    // camera left at the origin it would be at pixel x = 80.
    t.camera->node().setLocalPosition({3, 0, 0});
    auto& s = t.scene.createNode("S").addComponent<Sprite>();
    s.setSize({1, 1});
    s.setColour(Colour::fromBytes(255, 0, 0));
    s.node().setLocalPosition({3, 0, 0});
    SurfacePtr frame = t.draw();
    EXPECT_TRUE(near(pixelAt(frame.get(), 50, 50), 255, 0, 0));
}

TEST(SpriteTint, FadeTweenDrivesTheDrawnAlpha) {
    RenderTestScene t(100, 100, 5.0f);
    auto& s = t.scene.createNode("S").addComponent<Sprite>();
    s.setSize({4, 4});
    s.setColour(Colour::fromBytes(255, 255, 255));
    t.scene.tweens().fade(s, 0.0f, 1.0f).ease(Ease::Linear);
    t.draw();
    for (int i = 0; i < 30; ++i) t.scene.frame(1.0 / 60.0);
    SurfacePtr halfway = t.draw();
    const SDL_Color mid = pixelAt(halfway.get(), 50, 50);
    // About 32 steps of 1/60 s leave an alpha near 0.47, so white over 20 comes to roughly 130;
    // the wide bounds leave room for a step more or less.
    EXPECT_GT(mid.r, 90);
    EXPECT_LT(mid.r, 180) << "about half way between white and the background";
    for (int i = 0; i < 60; ++i) t.scene.frame(1.0 / 60.0);
    SurfacePtr gone = t.draw();
    EXPECT_TRUE(near(pixelAt(gone.get(), 50, 50), 20, 20, 20));
}

TEST(Particles, EmitAgeAndDieDeterministically) {
    auto run = [] {
        Scene scene;
        auto& p = scene.createNode("P").addComponent<ParticleSystem>();
        p.settings.lifetime = 0.5f;
        p.settings.rate = 60.0f;
        p.setSeed(7);
        p.emit(10);
        p.play();
        std::vector<std::size_t> counts;
        for (int i = 0; i < 30; ++i) {
            p.simulate(1.0f / 60.0f);
            counts.push_back(p.aliveCount());
        }
        // Stopping ends the emission but not the ageing: 40 further steps last 0.67 s, longer than
        // the 0.5 s lifetime.
        p.stop();
        for (int i = 0; i < 40; ++i) p.simulate(1.0f / 60.0f);
        counts.push_back(p.aliveCount());
        return counts;
    };
    const auto counts = run();
    EXPECT_EQ(11u, counts.front()) << "the burst plus one from the rate";
    EXPECT_EQ(0u, counts.back()) << "all dead after their lifetime once stopped";
    EXPECT_EQ(counts, run()) << "same seed, same run";
}

TEST(Particles, RespectTheCap) {
    Scene scene;
    auto& p = scene.createNode("P").addComponent<ParticleSystem>();
    p.settings.maxParticles = 16;
    p.emit(100);
    EXPECT_EQ(16u, p.aliveCount());
}

}  // namespace
}  // namespace tt::platform
