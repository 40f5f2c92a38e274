/*
 * Builds the static front screen into the scene it is given and returns nothing to manage. The
 * world part, a backdrop with a shelf and tubes, is laid out in units against a view 12.8 units
 * high, while the sign, texts and button sit on a canvas with sizes of their own. Pictures come
 * from SVG text turned into textures by the render target. The single way out is the Play button,
 * which calls the given function.
 */
#include "app/timbertubes/TitleScene.h"

#include <cmath>

#include "platform/engine/app/DemoArt.h"
#include "platform/engine/app/DemoWidgets.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/RenderTarget.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace tt::app {

using namespace tt::platform;

void buildTitleScene(Scene& scene, RenderTarget& target,
                     std::function<void(const std::string&)> onButton) {
    // Pixels per world unit, used to draw world textures at screen resolution. A 720 by 1280
    // screen gives 100 pixels per unit and a view 7.2 units wide. The screen height must not be
    // zero, as the next value divides by it.
    const float ppu = static_cast<float>(scene.screen().height) / 12.8f;
    const float viewWidth = 12.8f * static_cast<float>(scene.screen().width) /
                            static_cast<float>(scene.screen().height);

    Node& cameraNode = scene.createNode("Camera");
    auto& camera = cameraNode.addComponent<Camera>();
    // Half of the 12.8 units used above; change them together or the backdrop no longer fits the
    // view.
    camera.setOrthographicSize(6.4f);
    camera.setBackground(Colour::fromBytes(58, 32, 14));

    Node& background = scene.createNode("Background");
    // Rounded rather than cut off, so a float product just under 720 still gives 720 pixels and
    // not 719.
    auto& bg = background.addComponent<Sprite>(target.textures().getSvgText(
        "title-bg", art::woodBackground(1, 1), static_cast<int>(std::lround(viewWidth * ppu)),
        static_cast<int>(std::lround(12.8f * ppu))));
    bg.setSize({viewWidth, 12.8f});
    bg.sortingOrder = -100000;

    Node& board = scene.createNode("Board");
    board.setLocalPosition({0.0f, 0.6f, 0.0f});
    // A child of the board, so its height adds to the board's: 0.6 - 1.98 puts it at -1.38. Moving
    // the board moves shelf and tubes together.
    Node& shelf = scene.createNode("Shelf", &board);
    shelf.setLocalPosition({0.0f, -1.98f, 0.0f});
    auto& shelfSprite = shelf.addComponent<Sprite>(
        target.textures().getSvgText("title-shelf", art::shelf(560, 44),
                                     static_cast<int>(5.6f * ppu), static_cast<int>(0.44f * ppu)));
    shelfSprite.setSize({5.6f, 0.44f});
    // Above the backdrop at -100000 and below the tubes, whose base orders are -2000, -3000 and
    // -4000.
    shelfSprite.sortingOrder = -90000;
    const Colour red = Colour::fromBytes(226, 76, 60);
    const Colour blue = Colour::fromBytes(58, 132, 222);
    const Colour yellow = Colour::fromBytes(246, 196, 64);
    const Colour green = Colour::fromBytes(96, 182, 84);
    // Each layer is a colour and an amount; the tubes hold 3, 4 and 2 in total. The loop below has
    // a fixed count of 3, so this list needs at least three entries.
    const std::vector<std::vector<LiquidTube::Layer>> looks{
        {{blue, 1}, {red, 2}}, {{yellow, 2}, {green, 1}, {red, 1}}, {{green, 1}, {blue, 1}}};
    for (int i = 0; i < 3; ++i) {
        Node& tube = buildTube(scene, target, board, "Tube" + std::to_string(i),
                               looks[static_cast<std::size_t>(i)], -1000 * (i + 1) - 1000, ppu);
        // Gives x positions of -1.7, 0 and 1.7, centred on the board.
        tube.setLocalPosition({-1.7f + 1.7f * static_cast<float>(i), 0.0f, 0.0f});
    }

    Node& ui = scene.createNode("UI");
    ui.addComponent<Canvas>();
    Node& sign = scene.createNode("Sign", &ui);
    sign.addComponent<RectTransform>().place({0.5f, 1.0f}, {600.0f, 170.0f}, {0.0f, -190.0f});
    auto& signImage = sign.addComponent<Image>();
    signImage.texture =
        target.textures().getSvgText("title-sign", art::woodPanel(600, 170, false), 600, 170);
    signImage.setRaycastTarget(false);
    // Texts are centred on their parent and take no pointer hits, so a label does not catch the
    // click meant for the button under it.
    auto addText = [&](Node& parent, const char* name, const char* value, Vec2 size, Vec2 at,
                       float px, Colour c, bool bold) {
        Node& n = scene.createNode(name, &parent);
        n.addComponent<RectTransform>().place({0.5f, 0.5f}, size, at);
        auto& t = n.addComponent<Text>(value);
        t.fontSize = px;
        t.bold = bold;
        t.setColour(c);
        t.setRaycastTarget(false);
    };
    // The same text and size as the title, made first and placed 3 to the right and 4 lower, which
    // gives a soft drop shadow.
    addText(sign, "Shadow", "Timber Tubes", {580, 110}, {3, 6}, 78.0f,
            Colour::fromBytes(74, 40, 16, 200), true);
    addText(sign, "Title", "Timber Tubes", {580, 110}, {0, 10}, 78.0f,
            Colour::fromBytes(255, 244, 222), true);
    addText(sign, "Tagline", "pour, sort, relax", {500, 36}, {0, -52}, 26.0f,
            Colour::fromBytes(92, 52, 22), false);

    Node& play = scene.createNode("ButtonPlay", &ui);
    play.addComponent<RectTransform>().place({0.5f, 0.0f}, {340.0f, 110.0f}, {0.0f, 230.0f});
    play.addComponent<Image>().texture =
        target.textures().getSvgText("title-play", art::button(340, 110, true), 340, 110);
    addText(play, "Label", "Play", {300, 90}, {0, 5}, 46.0f, Colour::fromBytes(92, 40, 6), true);
    // The listener keeps its own copy of the function, because clicks come after this call has
    // returned. An empty function makes the button do nothing.
    play.addComponent<Button>().onClick.addListener([onButton] {
        if (onButton) onButton("Play");
    });
    addText(ui, "Version", "v0.1", {200, 30}, {0, -600}, 20.0f,
            Colour::fromBytes(230, 200, 160, 160), false);
}

}  // namespace tt::app
