
#include <gtest/gtest.h>

#include "platform/engine/assets/TextureCache.h"
#include "platform/engine/render/RenderTestScene.h"
#include "platform/engine/render/Sprite.h"
#include "support/LogCapture.h"

namespace tt::platform {
namespace {

constexpr const char* kBadge =
    "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
    "<circle cx='4' cy='4' r='3.5' fill='#3080e0' fill-opacity='0.8'/>"
    "<rect x='2' y='3' width='4' height='2' fill='#ffd040'/></svg>";

// Pictures the code draws are rasterised the first time a frame shows them, not when a screen
// asks for them (most screens are built long before they open, some never do): the sizes are
// known at once, and the frame that first shows one looks exactly as if it had been made early.
TEST(DeferredPicture, IsRasterisedWhenFirstShownWithTheSamePixels) {
    test::RenderTestScene deferred{64, 64, 3.2f};
    TexturePtr lazy = deferred.target->textures().getSvgText("badge", kBadge, 30, 30);
    ASSERT_TRUE(lazy);
    EXPECT_EQ(30, lazy->width());
    EXPECT_EQ(30, lazy->height());
    EXPECT_FALSE(lazy->uploaded());
    Node& shown = deferred.scene.createNode("Badge");
    auto& sprite = shown.addComponent<Sprite>(lazy);
    sprite.setSize({3.0f, 3.0f});
    shown.setActive(false);
    deferred.draw();
    EXPECT_FALSE(lazy->uploaded()) << "not on screen, not drawn";
    shown.setActive(true);
    const SurfacePtr late = deferred.draw();
    EXPECT_TRUE(lazy->uploaded());

    test::RenderTestScene early{64, 64, 3.2f};
    SurfacePtr surface = rasteriseSvg(kBadge, 30, 30);
    TexturePtr eager = Texture::fromSurface(early.target->sdl(), surface.get());
    ASSERT_TRUE(eager);
    early.scene.createNode("Badge").addComponent<Sprite>(eager).setSize({3.0f, 3.0f});
    const SurfacePtr direct = early.draw();
    EXPECT_TRUE(test::samePixels(late.get(), direct.get()));
}

// A drawn picture that cannot be rasterised shows nothing and is logged once, however often
// frames show it.
TEST(DeferredPicture, OneThatCannotBeRasterisedShowsNothingAndIsLoggedOnce) {
    tt::test::LogCapture log;
    ASSERT_TRUE(log.ok());
    test::RenderTestScene t{32, 32, 1.6f};
    const SurfacePtr empty = t.draw();
    TexturePtr broken = t.target->textures().getSvgText("broken", "<svg", 16, 16);
    ASSERT_TRUE(broken);
    t.scene.createNode("Broken").addComponent<Sprite>(broken).setSize({2.0f, 2.0f});
    const SurfacePtr first = t.draw();
    const SurfacePtr second = t.draw();
    EXPECT_TRUE(test::samePixels(empty.get(), first.get()));
    EXPECT_TRUE(test::samePixels(empty.get(), second.get()));
    EXPECT_EQ(nullptr, broken->sdl());
    EXPECT_EQ(1u, log.count("drawn picture broken cannot be rasterised"));
}

}  // namespace
}  // namespace tt::platform
