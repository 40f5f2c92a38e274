/*
 * Builds the level sign, the tutorial line and the win banner once, under a single canvas node,
 * and keeps pointers to the parts that change. After that the setters only swap texts and switch
 * nodes on or off; nothing is rebuilt. The pictures and texts all refuse raycasts, so a touch
 * released over them still counts as one on the board.
 */
#include "play/view/LevelHud.h"

#include "platform/engine/assets/TextureCache.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/RenderTarget.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "play/view/WoodArt.h"

namespace tt::play {

using platform::Colour;
using platform::Node;
using platform::Vec2;

namespace {

// Adds a text node centred on its parent, moved by `at`. The text starts empty and the caller
// fills it later.
platform::Text& addText(platform::Scene& scene, Node& parent, const char* name, Vec2 size, Vec2 at,
                        float px, Colour colour, bool bold) {
    Node& n = scene.createNode(name, &parent);
    n.addComponent<platform::RectTransform>().place({0.5f, 0.5f}, size, at);
    auto& t = n.addComponent<platform::Text>("");
    t.fontSize = px;
    t.bold = bold;
    t.setColour(colour);
    // Otherwise GameSession's UI raycast would find the text and report the release as over the
    // UI.
    t.setRaycastTarget(false);
    return t;
}

}  // namespace

LevelHud::LevelHud(platform::Scene& scene, platform::RenderTarget& target) {
    Node& ui = scene.createNode("LevelHud");
    ui.addComponent<platform::Canvas>();
    root = &ui;

    Node& sign = scene.createNode("Sign", &ui);
    sign.addComponent<platform::RectTransform>().place({0.5f, 1.0f}, {360.0f, 104.0f},
                                                       {0.0f, -96.0f});
    auto& signImage = sign.addComponent<platform::Image>();
    signImage.texture =
        target.textures().getSvgText("hud-sign", art::woodPanel(360, 104, false), 360, 104);
    signImage.setRaycastTarget(false);
    // Sits 2 units right of the title and 3 below it. SetTitle finds this node by the name
    // "Shadow", so the two names must stay the same.
    addText(scene, sign, "Shadow", {340, 80}, {2, 0}, 46.0f, Colour::fromBytes(74, 40, 16, 200),
            true);
    titleText = &addText(scene, sign, "Title", {340, 80}, {0, 3}, 46.0f,
                         Colour::fromBytes(255, 244, 222), true);

    tutorialNode = &scene.createNode("Tutorial", &ui);
    tutorialNode->addComponent<platform::RectTransform>().place({0.5f, 1.0f}, {600.0f, 60.0f},
                                                                {0.0f, -190.0f});
    tutorialText = &addText(scene, *tutorialNode, "Line", {600, 60}, {0, 0}, 32.0f,
                            Colour::fromBytes(255, 240, 210), true);
    // Hidden until SetTutorial gets a text that isn't empty.
    tutorialNode->setActive(false);

    banner = &scene.createNode("Banner", &ui);
    banner->addComponent<platform::RectTransform>().place({0.5f, 0.5f}, {560.0f, 170.0f},
                                                          {0.0f, 330.0f});
    auto& bannerImage = banner->addComponent<platform::Image>();
    bannerImage.texture =
        target.textures().getSvgText("hud-banner", art::woodPanel(560, 170, true), 560, 170);
    bannerImage.setRaycastTarget(false);
    bannerText = &addText(scene, *banner, "Text", {520, 110}, {0, 4}, 56.0f,
                          Colour::fromBytes(255, 226, 140), true);
    banner->setActive(false);
}

void LevelHud::SetTitle(const std::string& text) {
    titleText->setText(text);
    // The shadow is a second copy of the title, a sibling under the sign, and has to carry the
    // same string.
    if (auto* shadow = titleText->node().parent()->find("Shadow")) {
        if (auto* t = shadow->getComponent<platform::Text>()) t->setText(text);
    }
}

const std::string& LevelHud::title() const {
    return titleText->text();
}

void LevelHud::SetTutorial(const std::string& text) {
    tutorialText->setText(text);
    tutorialNode->setActive(!text.empty());
}

// Stays up until HideBanner; there is no timer here.
void LevelHud::ShowBanner(const std::string& text) {
    bannerText->setText(text);
    banner->setActive(true);
}

// Switches only the root, so the tutorial line and banner keep their own on or off state for when
// the HUD returns.
void LevelHud::SetVisible(bool on) {
    root->setActive(on);
}

void LevelHud::HideBanner() {
    banner->setActive(false);
}

// Reads the banner's own switch, so it can be true while SetVisible(false) hides the whole HUD.
bool LevelHud::bannerShown() const {
    return banner->activeSelf();
}

// A set source's answer is returned as it is, even when empty. Without one, "level_x" gives
// "_level_x_" and the argument is dropped.
std::string LevelHud::TextFor(std::string_view key, std::string_view argument) const {
    if (texts) return texts(key, argument);
    // g++ 12 at -O2 and above: a false -Wrestrict inside "literal" + std::string (GCC bug 105329).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    return "_" + std::string(key) + "_";
#pragma GCC diagnostic pop
}

}  // namespace tt::play
