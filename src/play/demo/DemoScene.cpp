/*
 * Builds a showcase scene in a single call: a board of liquid tubes, moving blocks, a tween
 * sequence, sparks, and a screen-space UI with fills, texts and buttons. Small helpers create the
 * nodes, and small components keep some of them moving on each update after the build has
 * returned. World sprites are layered by sorting order, from the background at -100000 up to the
 * sparks at 20000. A button click leaves the scene through the callback, which gets the button's
 * label.
 */
#include "play/demo/DemoScene.h"

#include <array>
#include <cmath>

#include "platform/engine/render/Image.h"
#include "platform/engine/render/LiquidFill.h"
#include "platform/engine/render/Mask2D.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/RenderTarget.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/text/Greetings.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "play/demo/DemoWidgets.h"
#include "play/view/WoodArt.h"

namespace tt::play {
using namespace platform;
namespace {

// Spins its node at a steady rate.
class Spinner : public Component {
public:
    explicit Spinner(float degreesPerSecond) : speed(degreesPerSecond) {}

protected:
    void update() override {
        // Scaling by the frame time keeps the speed the same at any frame rate: at -90 degrees per
        // second, a 0.02 s frame turns the node by -1.8 degrees.
        node().setLocalRotation(node().localRotation() + speed * time().deltaTime());
    }

private:
    float speed;
};

// Rocks its node back and forth: rotation = amplitude * sin(2 pi t / period).
class Rocker : public Component {
public:
    Rocker(float amplitude, float period) : amplitude(amplitude), period(period) {}

protected:
    void update() override {
        const auto t = static_cast<float>(time().time());
        // The angle is computed from the clock instead of being added up, so it can't drift. With
        // amplitude 24 and period 4 it is 0 at t = 0, 24 at t = 1 and -24 at t = 3.
        node().setLocalRotation(amplitude * std::sin(2.0f * kPi * t / period));
    }

private:
    float amplitude;
    float period;
};

// Sweeps fill amounts of images over time.
class FillSweep : public Component {
public:
    FillSweep(Image* bar, Image* dialImage) : bar(bar), dialImage(dialImage) {}

protected:
    void update() override {
        const auto t = static_cast<float>(time().time());
        // The bar swings between 0.05 and 0.95, so it is never quite empty or full. Each image is
        // looked up on every update and skipped once it is gone.
        if (Image* b = bar.get()) b->setFillAmount(0.5f + 0.45f * std::sin(t * 1.3f));
        // The dial gains a quarter each second from 0.35 and wraps to 0 on reaching 1, first at t
        // = 2.6, then every 4 seconds.
        if (Image* d = dialImage.get()) d->setFillAmount(std::fmod(t * 0.25f + 0.35f, 1.0f));
    }

private:
    // Weak references, because the images sit on other nodes than this component and may go away
    // before it.
    WeakRef<Image> bar;
    WeakRef<Image> dialImage;
};

// Size is in world units, and ppu (pixels per world unit) turns it into the raster size, so the
// art is drawn at screen resolution: 0.72 units at 100 ppu gives 72 pixels. The name labels both
// the node and its texture. A null parent is allowed.
Node& worldSprite(Scene& scene, RenderTarget& target, Node* parent, const std::string& name,
                  const std::string& svg, Vec2 size, float ppu, std::int32_t order) {
    Node& n = scene.createNode(name, parent);
    auto& sprite = n.addComponent<Sprite>();
    sprite.setTexture(target.textures().getSvgText(name, svg,
                                                   static_cast<int>(std::lround(size.x * ppu)),
                                                   static_cast<int>(std::lround(size.y * ppu))));
    sprite.setSize(size);
    sprite.sortingOrder = order;
    return n;
}

// The anchor is a fraction of the parent's rectangle, with (0.5, 1) at its top centre and (0.5, 0)
// at its bottom centre; the position is an offset from there, with y pointing up.
Node& uiNode(Scene& scene, Node& parent, const std::string& name, Vec2 anchor, Vec2 size,
             Vec2 position) {
    Node& n = scene.createNode(name, &parent);
    n.addComponent<RectTransform>().place(anchor, size, position);
    return n;
}

// Labels are not raycast targets, so a press on a button's text is left to the button beneath it.
Text& uiText(Scene& scene, Node& parent, const std::string& name, const std::string& value,
             Vec2 anchor, Vec2 size, Vec2 position, float fontSize, Colour colour,
             std::string_view language = "en") {
    Node& n = uiNode(scene, parent, name, anchor, size, position);
    auto& text = n.addComponent<Text>(value);
    text.fontSize = fontSize;
    text.setColour(colour);
    text.setLanguage(language);
    text.setRaycastTarget(false);
    return text;
}

// What sets one demo tube apart: its x on the board, its layers as colour and unit count, and the
// order that gives its name and sorting base.
struct TubeLook {
    float x;
    std::vector<LiquidTube::Layer> layers;
    int order;
};

}  // namespace

// Screen size is read once here, so textures and the background width fit the screen as it is at
// build time. The height is a divisor and must not be 0. An empty callback is accepted.
void buildDemoScene(Scene& scene, RenderTarget& target,
                    std::function<void(const std::string&)> onButton) {
    // A screen 1280 pixels high gives 100 pixels per world unit.
    const float ppu = static_cast<float>(scene.screen().height) / 12.8f;

    Node& cameraNode = scene.createNode("Camera");
    auto& camera = cameraNode.addComponent<Camera>();
    // This is half the visible height, so the view is 12.8 units high. The same 12.8 is used for
    // ppu and for the background size, and the three must change together.
    camera.setOrthographicSize(6.4f);
    camera.setBackground(Colour::fromBytes(58, 32, 14));

    // Far behind everything: orders well past the 16-bit range.
    const float viewWidth = 12.8f * static_cast<float>(scene.screen().width) /
                            static_cast<float>(scene.screen().height);
    // The width follows the screen's proportions so that the background fills the view: 720 by
    // 1280 gives 7.2 units.
    worldSprite(scene, target, nullptr, "Background", art::woodBackground(1, 1), {viewWidth, 12.8f},
                ppu, -100000);

    Node& board = scene.createNode("Board");
    // The shelf, tubes and sparks are children of this node, so their positions are relative to
    // it; the shelf at -1.98 ends up at 0.42 in the world.
    board.setLocalPosition({0.0f, 2.4f, 0.0f});
    worldSprite(scene, target, &board, "Shelf", art::shelf(680, 44), {6.8f, 0.44f}, ppu, -90000)
        .setLocalPosition({0.0f, -1.98f, 0.0f});

    const Colour red = Colour::fromBytes(226, 76, 60);
    const Colour blue = Colour::fromBytes(58, 132, 222);
    const Colour yellow = Colour::fromBytes(246, 196, 64);
    const Colour green = Colour::fromBytes(96, 182, 84);
    const Colour purple = Colour::fromBytes(150, 92, 190);
    const Colour orange = Colour::fromBytes(240, 138, 36);
    const Colour teal = Colour::fromBytes(42, 190, 176);
    const Colour pink = Colour::fromBytes(246, 118, 160);
    const std::array<TubeLook, 4> tubes{{
        {-2.55f, {{red, 1}, {blue, 1}, {yellow, 1}, {green, 1}}, 0},
        {-0.85f, {{orange, 2}, {purple, 1}}, 1},
        {0.85f, {{teal, 1}, {pink, 2}}, 2},
        {2.55f, {{yellow, 4}}, 3},
    }};
    for (const TubeLook& look : tubes) {
        // Sorting bases far apart per tube, as the board does; the rocking tube is drawn in front.
        const bool rocking = look.order == 1;
        // The resting tubes get -2000, -4000 and -5000, which lies above the shelf at -90000 and
        // below the blocks at 100. The rocking tube gets 5000, so it passes in front of its
        // neighbours and the blocks, yet stays under the sparks at 20000.
        const std::int32_t base = rocking ? 1000 * 5 : -1000 * (look.order + 1) - 1000;
        Node& tube = buildTube(scene, target, board, "Tube" + std::to_string(look.order),
                               look.layers, base, ppu);
        tube.setLocalPosition({look.x, 0.0f, 0.0f});
        if (rocking) {
            tube.addComponent<Rocker>(24.0f, 4.0f);
        }
    }

    // Sparks over the full tube.
    Node& sparks = scene.createNode("Sparks", &board);
    // The x matches the last tube, the one holding four units, so the two must be moved together.
    sparks.setLocalPosition({2.55f, 1.75f, 0.0f});
    auto& particles = sparks.addComponent<ParticleSystem>();
    particles.texture = target.textures().getSvgText("spark", art::spark(), 32, 32);
    particles.settings.rate = 24.0f;
    particles.settings.lifetime = 1.2f;
    particles.settings.speedMin = 0.6f;
    particles.settings.speedMax = 1.6f;
    particles.settings.spread = 80.0f;
    particles.settings.gravity = {0.0f, -0.8f};
    particles.settings.startSize = 0.28f;
    particles.settings.endSize = 0.05f;
    particles.settings.startColour = Colour::fromBytes(255, 236, 170);
    // The end colour has alpha 0, so a spark fades out as it shrinks instead of vanishing at once.
    particles.settings.endColour = Colour::fromBytes(255, 170, 60, 0);
    particles.sortingOrder = 20000;
    // A fixed seed keeps the random spread from differing between runs.
    particles.setSeed(2026);
    particles.play();

    // Rotated wooden blocks: fixed angles, and one that spins.
    const std::string block = art::woodBlock();
    for (int i = 0; i < 4; ++i) {
        Node& b = worldSprite(scene, target, nullptr, "Block" + std::to_string(i), block,
                              {0.72f, 0.72f}, ppu, 100 + i);
        // The blocks stand at -2.7, -1.8, -0.9 and 0, turned by 0, 22.5, 45 and 67.5 degrees. The
        // spinner at 0.9 and the traveller at 1.8 continue the same 0.9 spacing.
        b.setLocalPosition({-2.7f + 0.9f * static_cast<float>(i), -0.45f, 0.0f});
        b.setLocalRotation(22.5f * static_cast<float>(i));
    }
    Node& spinner = worldSprite(scene, target, nullptr, "Spinner", block, {0.72f, 0.72f}, ppu, 110);
    spinner.setLocalPosition({0.9f, -0.45f, 0.0f});
    spinner.addComponent<Spinner>(-90.0f);

    // A tween sequence: slide, hop with a turn, pause, slide back; forever.
    Node& traveller =
        worldSprite(scene, target, nullptr, "Traveller", block, {0.6f, 0.6f}, ppu, 120);
    traveller.setLocalPosition({1.8f, -0.45f, 0.0f});
    TweenManager& tw = scene.tweens();
    Sequence seq = tw.sequence();
    // A joined tween runs alongside the one appended before it, so a round lasts 0.8 + 0.4 + 0.3 +
    // 0.8 = 2.3 seconds. It ends at x 1.8 and rotation 0, where the node started, so the loop
    // repeats without a jump.
    seq.append(tw.localMoveX(traveller, 2.9f, 0.8f).ease(Ease::InOutSine))
        .join(tw.rotate(traveller, -180.0f, 0.8f).ease(Ease::OutQuad))
        .append(tw.punchScale(traveller, 0.35f, 0.4f))
        .appendInterval(0.3f)
        .append(tw.localMoveX(traveller, 1.8f, 0.8f).ease(Ease::OutBack))
        .join(tw.rotate(traveller, 0.0f, 0.8f));
    seq.loops(-1).target(traveller);

    // Screen-space UI over the world.
    Node& ui = scene.createNode("UI");
    ui.addComponent<Canvas>();

    Node& sign = uiNode(scene, ui, "Sign", {0.5f, 1.0f}, {560.0f, 128.0f}, {0.0f, -92.0f});
    auto& signImage = sign.addComponent<Image>();
    signImage.texture =
        target.textures().getSvgText("sign", art::woodPanel(560, 128, false), 560, 128);
    signImage.setRaycastTarget(false);
    // The shadow is the same text created before the title, so it lies underneath, 2 to the right
    // and 4 lower (10 against 14).
    uiText(scene, sign, "TitleShadow", "Timber Tubes", {0.5f, 0.5f}, {540.0f, 90.0f}, {2.0f, 10.0f},
           62.0f, Colour::fromBytes(74, 40, 16, 200))
        .bold = true;
    uiText(scene, sign, "Title", "Timber Tubes", {0.5f, 0.5f}, {540.0f, 90.0f}, {0.0f, 14.0f},
           62.0f, Colour::fromBytes(255, 244, 222))
        .bold = true;
    uiText(scene, sign, "Caption", "engine demo", {0.5f, 0.0f}, {400.0f, 30.0f}, {0.0f, 32.0f},
           22.0f, Colour::fromBytes(92, 52, 22));

    // Fill amounts: a bar filling from the left and a dial sweeping clockwise.
    Node& barBack = uiNode(scene, ui, "BarBack", {0.5f, 0.5f}, {440.0f, 34.0f}, {-70.0f, -125.0f});
    barBack.addComponent<Image>().setColour(Colour::fromBytes(60, 30, 10, 200));
    // Being 8 smaller than its back in both directions, the centred bar leaves a rim of 4 on each
    // side.
    Node& barNode = uiNode(scene, barBack, "Bar", {0.5f, 0.5f}, {432.0f, 26.0f}, {});
    auto& bar = barNode.addComponent<Image>();
    bar.setColour(Colour::fromBytes(130, 200, 90));
    bar.fill = Image::Fill::Horizontal;
    Node& dialBack = uiNode(scene, ui, "DialBack", {0.5f, 0.5f}, {76.0f, 76.0f}, {230.0f, -125.0f});
    auto& dialBackImage = dialBack.addComponent<Image>();
    dialBackImage.texture = target.textures().getSvgText("dial", art::dial(), 76, 76);
    dialBackImage.setColour(Colour::fromBytes(110, 70, 40));
    Node& dialNode = uiNode(scene, dialBack, "Dial", {0.5f, 0.5f}, {76.0f, 76.0f}, {});
    auto& dialImage = dialNode.addComponent<Image>();
    // Both dials share one texture. The darker back stays whole, so the part the sweep has not
    // reached still shows.
    dialImage.texture = dialBackImage.texture;
    dialImage.fill = Image::Fill::Radial;
    ui.addComponent<FillSweep>(&bar, &dialImage);

    // Greetings in every language, each with the face its script needs.
    Node& panel = uiNode(scene, ui, "Greetings", {0.5f, 0.0f}, {660.0f, 330.0f}, {0.0f, 316.0f});
    auto& panelImage = panel.addComponent<Image>();
    panelImage.texture =
        target.textures().getSvgText("panel", art::woodPanel(660, 330, true), 660, 330);
    const Colour cream = Colour::fromBytes(255, 240, 214);
    std::size_t greetingCount = 0;
    const Greeting* kGreetings = languageGreetings(greetingCount);
    for (std::size_t i = 0; i < greetingCount; ++i) {
        // The first six greetings fill the left column and the rest the right, in rows 50 apart
        // from 125 downwards. Index 6 starts the right column at 125, and index 10 lands at -75.
        const float column = i < 6 ? -160.0f : 160.0f;
        const float row = 125.0f - 50.0f * static_cast<float>(i % 6);
        uiText(scene, panel, std::string("Hello_") + kGreetings[i].language, kGreetings[i].text,
               {0.5f, 0.5f}, {310.0f, 46.0f}, {column, row}, 30.0f, cream, kGreetings[i].language);
    }
    // This takes the sixth row of the right column, at -125, which is where a greeting with index
    // 11 would go. The text is fixed and does not follow greetingCount.
    uiText(scene, panel, "Count", "11 languages", {0.5f, 0.5f}, {310.0f, 46.0f},
           {160.0f, 125.0f - 250.0f}, 24.0f, Colour::fromBytes(246, 196, 120));

    // Buttons.
    auto makeButton = [&](const std::string& label, float x, bool primary) {
        Node& b = uiNode(scene, ui, "Button" + label, {0.5f, 0.0f}, {280.0f, 96.0f}, {x, 84.0f});
        auto& face = b.addComponent<Image>();
        // Each of the two looks has its own texture name, as the art differs with primary.
        face.texture = target.textures().getSvgText(primary ? "button1" : "button0",
                                                    art::button(280, 96, primary), 280, 96);
        uiText(scene, b, "Label", label, {0.5f, 0.5f}, {260.0f, 80.0f}, {0.0f, 4.0f}, 38.0f,
               primary ? Colour::fromBytes(92, 40, 6) : Colour::fromBytes(255, 240, 214))
            .bold = true;
        // The listener runs long after the build, so it holds its own copies of the label and the
        // callback.
        b.addComponent<Button>().onClick.addListener([label, onButton] {
            if (onButton) onButton(label);
        });
    };
    makeButton("Play", -150.0f, true);
    makeButton("Settings", 150.0f, false);
}

}  // namespace tt::play
