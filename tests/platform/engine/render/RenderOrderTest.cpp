/*
 * Checks what ends up on top, and where, when scenes are drawn: sorting order, parent transforms,
 * masks, meshes, partly filled images, flips and rectangular clipping. Tests that draw build a
 * RenderTestScene, add nodes, call draw() and probe pixels, reading (20, 20, 20) as bare
 * background. A probe therefore tells only whether something covers that one point, so sizes and
 * positions are chosen to put probes clearly inside or outside a shape. A few tests need no
 * picture and ask the component directly. Changes made after a draw show only in the next frame
 * drawn.
 */
#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/Mask2D.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectClip.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/Golden.h"
#include "support/CaseName.h"

namespace tt::platform {
namespace {

using test::near;
using test::pixelAt;
using test::RenderTestScene;

// 100x100 pixels showing world -5..5: 10 pixels per unit, world (0, 0) at pixel (50, 50).
constexpr int kSide = 100;
constexpr float kCameraSize = 5.0f;

// Makes an untextured, single-colour sprite at its node's origin. The sorting layer keeps its
// default, so tests that depend on the layer set it afterwards.
Sprite& flat(Scene& scene, const char* name, Colour c, Vec2 size, std::int32_t order,
             Node* parent = nullptr) {
    Node& n = scene.createNode(name, parent);
    auto& s = n.addComponent<Sprite>();
    s.setSize(size);
    s.setColour(c);
    s.sortingOrder = order;
    return s;
}

// The first sprite is red and is created before the blue second one; firstOnTop says which of the
// two colours the centre must show.
struct OrderCase {
    const char* name;
    int firstLayer;
    std::int32_t firstOrder;
    int secondLayer;
    std::int32_t secondOrder;
    bool firstOnTop;
};

class SortingOrder : public ::testing::TestWithParam<OrderCase> {};

// Both sprites are 4x4 at the origin and overlap completely, so the centre pixel shows whichever
// was drawn last.
TEST_P(SortingOrder, DecidesWhichOverlapIsOnTop) {
    const OrderCase& c = GetParam();
    RenderTestScene t(kSide, kSide, kCameraSize);
    Sprite& first = flat(t.scene, "First", Colour::fromBytes(255, 0, 0), {4, 4}, c.firstOrder);
    first.sortingLayer = c.firstLayer;
    Sprite& second = flat(t.scene, "Second", Colour::fromBytes(0, 0, 255), {4, 4}, c.secondOrder);
    second.sortingLayer = c.secondLayer;
    SurfacePtr frame = t.draw();
    const SDL_Color centre = pixelAt(frame.get(), 50, 50);
    if (c.firstOnTop) {
        EXPECT_TRUE(near(centre, 255, 0, 0)) << c.name;
    } else {
        EXPECT_TRUE(near(centre, 0, 0, 255)) << c.name;
    }
}

// Orders need their full 32 bits: cut to 16 bits, 40000 would become -25536 and -40000 would
// become 25536, reversing the result. The int32 extremes also rule out comparing by subtraction,
// which would overflow. With equal layer and order the later node covers the earlier one, and a
// higher layer wins whatever the orders are.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortingOrder,
    ::testing::Values(OrderCase{"higher order wins", 0, 10, 0, 5, true},
                      OrderCase{"orders beyond 16 bits", 0, 40000, 0, -40000, true},
                      OrderCase{"negative beyond 16 bits", 0, -70000, 0, -40000, false},
                      OrderCase{"extremes of int32", 0, INT32_MAX, 0, INT32_MIN, true},
                      OrderCase{"equal order: later in the tree on top", 0, 7, 0, 7, false},
                      OrderCase{"layer beats order", 1, -50000, 0, 50000, true}),
    [](const auto& info) { return tt::test::caseName(info.param.name); });

TEST(SpriteTransform, FollowsRotatedAndScaledParents) {
    RenderTestScene t(kSide, kSide, kCameraSize);
    Node& parent = t.scene.createNode("Parent");
    parent.setLocalPosition({1, 0, 0});
    parent.setLocalRotation(90.0f);
    parent.setLocalScale(Vec3{2.0f, 1.0f, 1.0f});
    // A 1x1 child at local x = 1: scaled to 2 along the parent's x, then turned to world +y.
    Sprite& child = flat(t.scene, "Child", Colour::fromBytes(0, 255, 0), {1, 1}, 0, &parent);
    // The parent applies scale, then rotation, then position: (1, 0) becomes (2, 0), then (0, 2),
    // then (1, 2).
    child.node().setLocalPosition({1, 0, 0});
    SurfacePtr frame = t.draw();
    // World centre (1, 2) → pixel (60, 30); it spans 1 unit in x and 2 units in y.
    EXPECT_TRUE(near(pixelAt(frame.get(), 60, 30), 0, 255, 0));
    // The sprite covers x from 55 to 65 and y from 20 to 40, so these two probes are just inside
    // its ends. They would miss if the scale were applied along the world's x instead.
    EXPECT_TRUE(near(pixelAt(frame.get(), 60, 21), 0, 255, 0));
    EXPECT_TRUE(near(pixelAt(frame.get(), 60, 39), 0, 255, 0));
    EXPECT_TRUE(near(pixelAt(frame.get(), 67, 30), 20, 20, 20)) << "only half a unit wide";
    EXPECT_TRUE(near(pixelAt(frame.get(), 50, 50), 20, 20, 20)) << "nothing at the origin";
}

TEST(SpriteMask, ClipsToTheMaskShapeAndHidesWhenTheMaskIsOff) {
    RenderTestScene t(kSide, kSide, kCameraSize);
    Node& maskNode = t.scene.createNode("Mask");
    auto& mask = maskNode.addComponent<Mask2D>();
    // A 2x2 square centred on the node, so turning the node turns the shape about its own centre
    // and puts its corners 1.41 units, or 14 pixels, from it.
    mask.setRect({-1, -1, 2, 2});
    maskNode.setLocalRotation(45.0f);  // a diamond
    // The sprite alone would cover pixels 10 to 90, so background at (80, 50) can only come from
    // the mask.
    Sprite& big = flat(t.scene, "Big", Colour::fromBytes(255, 255, 0), {8, 8}, 0);
    big.setMask(&mask);
    SurfacePtr frame = t.draw();
    EXPECT_TRUE(near(pixelAt(frame.get(), 50, 50), 255, 255, 0));
    EXPECT_TRUE(near(pixelAt(frame.get(), 50, 37), 255, 255, 0)) << "diamond tip at 1.41 units up";
    // This point is 1.1 units right and 1.1 up; the diamond ends where the two add up to 1.41.
    EXPECT_TRUE(near(pixelAt(frame.get(), 61, 39), 20, 20, 20))
        << "corner of the unrotated square is outside";
    EXPECT_TRUE(near(pixelAt(frame.get(), 80, 50), 20, 20, 20));

    // Switching the mask off does not set the sprite free: it still refers to the mask, and so
    // draws nothing.
    mask.setEnabled(false);
    frame = t.draw();
    EXPECT_TRUE(near(pixelAt(frame.get(), 50, 50), 20, 20, 20))
        << "a masked sprite without its mask is hidden";
}

TEST(Mask2D, RefusesConcaveShapes) {
    Scene scene;
    auto& mask = scene.createNode("M").addComponent<Mask2D>();
    EXPECT_TRUE(mask.setPolygon({{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
    // The point (1, 0.5) dents the bottom edge. The refused shape has five points, so a count of
    // four shows that the earlier square is still in place.
    EXPECT_FALSE(mask.setPolygon({{0, 0}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}}));
    EXPECT_EQ(4u, mask.polygon().size()) << "the old shape is kept";
}

TEST(MeshDrawing, DrawsVertexColoursAndSkipsBrokenIndices) {
    RenderTestScene t(kSide, kSide, kCameraSize);
    Node& n = t.scene.createNode("Mesh");
    auto& mesh = n.addComponent<Mesh>();
    mesh.addPolygon({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, Colour::fromBytes(0, 200, 255));
    SurfacePtr frame = t.draw();
    EXPECT_TRUE(near(pixelAt(frame.get(), 50, 50), 0, 200, 255));
    // Adds one complete triangle whose first index is far beyond the vertices. The polygon's own
    // triangles are still valid, yet the centre turns to background: one bad index drops the whole
    // mesh, not just its triangle.
    mesh.indices.push_back(99);
    mesh.indices.push_back(0);
    mesh.indices.push_back(1);
    frame = t.draw();
    EXPECT_TRUE(near(pixelAt(frame.get(), 50, 50), 20, 20, 20));
}

// One row of the fill table: how the image is filled, and which probes must then be white.
struct FillCase {
    Image::Fill fill;
    float amount;
    bool fromEnd;
    // Which of the four quadrant probes (top-left, top-right, bottom-left, bottom-right) are drawn.
    bool tl, tr, bl, br;
};

class ImageFill : public ::testing::TestWithParam<FillCase> {};

std::string fillCaseName(const FillCase& c) {
    // Indexed by the enum's value, so the names must stand in the order of Image::Fill. The amount
    // and the _fromEnd suffix keep the test names distinct, which GoogleTest requires.
    static constexpr const char* kFills[] = {"Simple", "Horizontal", "Vertical", "Radial"};
    return kFills[static_cast<int>(c.fill)] + tt::test::caseName(c.amount) +
           (c.fromEnd ? "_fromEnd" : "");
}

TEST_P(ImageFill, DrawsTheFilledPartOnly) {
    const FillCase& c = GetParam();
    RenderTestScene t(kSide, kSide, kCameraSize);
    Node& ui = t.scene.createNode("UI");
    auto& canvas = ui.addComponent<Canvas>();
    // The reference resolution equals the frame size, so one canvas unit is one pixel. The 80x80
    // image in the middle then covers pixels 10 to 90, and the probes at 25 and 75 fall well
    // inside its four quadrants.
    canvas.setReferenceResolution({static_cast<float>(kSide), static_cast<float>(kSide)});
    Node& n = t.scene.createNode("Image", &ui);
    n.addComponent<RectTransform>().place({0.5f, 0.5f}, {80, 80});
    auto& image = n.addComponent<Image>();
    image.setColour(Colour::fromBytes(255, 255, 255));
    image.fill = c.fill;
    image.fillFromEnd = c.fromEnd;
    image.setFillAmount(c.amount);
    SurfacePtr frame = t.draw();
    auto drawn = [&](int x, int y) { return near(pixelAt(frame.get(), x, y), 255, 255, 255); };
    EXPECT_EQ(c.tl, drawn(25, 25));
    EXPECT_EQ(c.tr, drawn(75, 25));
    EXPECT_EQ(c.bl, drawn(25, 75));
    EXPECT_EQ(c.br, drawn(75, 75));
}

// Simple ignores the amount: 0.1 still draws everything. Horizontal starts at the left and
// Vertical at the bottom, and fromEnd swaps the side. Radial starts at the top and runs clockwise,
// so 0.25 fills the top right and 0.75 leaves out only the top left; fromEnd runs the other way,
// and 0.25 then fills the top left.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFill,
    ::testing::Values(FillCase{Image::Fill::Simple, 0.1f, false, true, true, true, true},
                      FillCase{Image::Fill::Horizontal, 0.5f, false, true, false, true, false},
                      FillCase{Image::Fill::Horizontal, 0.5f, true, false, true, false, true},
                      FillCase{Image::Fill::Vertical, 0.5f, false, false, false, true, true},
                      FillCase{Image::Fill::Vertical, 0.5f, true, true, true, false, false},
                      FillCase{Image::Fill::Radial, 0.25f, false, false, true, false, false},
                      FillCase{Image::Fill::Radial, 0.25f, true, true, false, false, false},
                      FillCase{Image::Fill::Radial, 0.75f, false, false, true, true, true},
                      FillCase{Image::Fill::Radial, 1.0f, false, true, true, true, true},
                      FillCase{Image::Fill::Horizontal, 0.0f, false, false, false, false, false}),
    [](const auto& info) { return fillCaseName(info.param); });

TEST(ImageFill, ClampsOutOfRangeAmounts) {
    Scene scene;
    auto& image = scene.createNode("I").addComponent<Image>();
    image.setFillAmount(2.0f);
    EXPECT_EQ(1.0f, image.fillAmount());
    image.setFillAmount(-1.0f);
    EXPECT_EQ(0.0f, image.fillAmount());
    // NaN counts as a full image rather than an empty one.
    image.setFillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(1.0f, image.fillAmount());
}

TEST(SceneRendering, InactiveNodesAndDisabledDrawablesDrawNothing) {
    RenderTestScene t(kSide, kSide, kCameraSize);
    // The two sprites are switched off in different ways, one through its node and the other
    // through the component itself, and stand apart so that each has its own probe.
    Sprite& a = flat(t.scene, "A", Colour::fromBytes(255, 0, 0), {2, 2}, 0);
    a.node().setActive(false);
    Sprite& b = flat(t.scene, "B", Colour::fromBytes(0, 255, 0), {2, 2}, 0);
    b.node().setLocalPosition({3, 0, 0});
    b.setEnabled(false);
    SurfacePtr frame = t.draw();
    EXPECT_TRUE(near(pixelAt(frame.get(), 50, 50), 20, 20, 20));
    EXPECT_TRUE(near(pixelAt(frame.get(), 80, 50), 20, 20, 20));
    // The count shows that both were left out of the frame, not merely drawn where they could not
    // be seen.
    EXPECT_EQ(0, t.renderer.lastDrawables());
}

// A picture red on its left half and blue on its right, for telling flips apart.
TexturePtr halves(RenderTarget& target) {
    // Rasterised at 40x40, the exact size of a 4-unit sprite at 10 pixels per unit, so the picture
    // is shown without scaling.
    return target.textures().getSvgText(
        "halves",
        "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>"
        "<rect width='10' height='20' fill='#ff0000'/>"
        "<rect x='10' width='10' height='20' fill='#0000ff'/></svg>",
        40, 40);
}

// One combination of flip, turn and mask, with the side on which red must then appear.
struct FlipCase {
    bool flipX;
    float rotation;
    bool masked;
    bool redOnLeft;
};

class SpriteFlip : public ::testing::TestWithParam<FlipCase> {};

// Whether the sprite goes through the exact copy (plain or rotated) or through clipped triangles,
// flips and rotations land the same way.
TEST_P(SpriteFlip, MirrorsThePictureOnEveryDrawingPath) {
    const FlipCase& c = GetParam();
    RenderTestScene t(kSide, kSide, kCameraSize);
    Node& n = t.scene.createNode("Sprite");
    auto& sprite = n.addComponent<Sprite>(halves(*t.target));
    sprite.setSize({4, 4});
    sprite.flipX = c.flipX;
    n.setLocalRotation(c.rotation);
    if (c.masked) {
        auto& mask = t.scene.createNode("Mask").addComponent<Mask2D>();
        // The mask is larger than the 4x4 sprite and cuts nothing off; it is there only to send
        // the sprite through the clipped triangles.
        mask.setRect({-3, -3, 6, 6});
        sprite.setMask(&mask);
    }
    SurfacePtr frame = t.draw();
    // With a half turn, the picture's left lands on the screen's right.
    const SDL_Color left = pixelAt(frame.get(), 40, 50);
    // The sprite covers x from 30 to 70 and its colours meet at 50, so both probes are 10 pixels
    // from the seam and blending there cannot affect them.
    const SDL_Color right = pixelAt(frame.get(), 60, 50);
    if (c.redOnLeft) {
        EXPECT_TRUE(near(left, 255, 0, 0) && near(right, 0, 0, 255));
    } else {
        EXPECT_TRUE(near(left, 0, 0, 255) && near(right, 255, 0, 0));
    }
}

// The picture does not vary from top to bottom, so a half turn looks the same as a flip, and the
// two together cancel out: flipped and turned by 180 puts red on the left again. The masked rows
// repeat the unmasked ones with the same results.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteFlip,
    ::testing::Values(FlipCase{false, 0, false, true}, FlipCase{true, 0, false, false},
                      FlipCase{false, 0, true, true}, FlipCase{true, 0, true, false},
                      FlipCase{false, 180, false, false}, FlipCase{true, 180, false, true},
                      FlipCase{false, 180, true, false}, FlipCase{true, 180, true, true}),
    [](const auto& info) {
        return std::string(info.param.flipX ? "flipped" : "plain") + "_turned" +
               tt::test::caseName(info.param.rotation) + (info.param.masked ? "_masked" : "");
    });

TEST(UiClipping, RectClipTrimsTheGraphicsBelowIt) {
    RenderTestScene t(kSide, kSide, kCameraSize);
    Node& ui = t.scene.createNode("UI");
    ui.addComponent<Canvas>().setReferenceResolution(
        {static_cast<float>(kSide), static_cast<float>(kSide)});
    Node& viewport = t.scene.createNode("Viewport", &ui);
    // The viewport covers pixels 30 to 70 both ways. The content is 90 wide and 20 high about the
    // same centre, from 5 to 95, so it sticks out on the left and right.
    viewport.addComponent<RectTransform>().place({0.5f, 0.5f}, {40, 40});
    viewport.addComponent<RectClip>();
    Node& content = t.scene.createNode("Content", &viewport);
    content.addComponent<RectTransform>().place({0.5f, 0.5f}, {90, 20});
    content.addComponent<Image>().setColour(Colour::fromBytes(0, 255, 0));
    SurfacePtr frame = t.draw();
    EXPECT_TRUE(near(pixelAt(frame.get(), 50, 50), 0, 255, 0));
    EXPECT_TRUE(near(pixelAt(frame.get(), 67, 50), 0, 255, 0));
    EXPECT_TRUE(near(pixelAt(frame.get(), 75, 50), 20, 20, 20)) << "outside the viewport";
    // With the clip off the content shows at its full width, which the probe at x = 90 could not
    // see before.
    viewport.getComponent<RectClip>()->setEnabled(false);
    frame = t.draw();
    EXPECT_TRUE(near(pixelAt(frame.get(), 90, 50), 0, 255, 0));
}

}  // namespace
}  // namespace tt::platform
