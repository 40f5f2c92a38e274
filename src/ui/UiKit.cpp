#include "ui/UiKit.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/assets/TextureCache.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/UiText.h"

namespace tt::ui {

using namespace platform;

void LocalizedLabel::SetLocalize(std::function<std::string()> fn) {
    build = std::move(fn);
    Refresh();
}

void LocalizedLabel::SetKey(std::string newKey) {
    key = std::move(newKey);
    build = {};
    Refresh();
}

void LocalizedLabel::Refresh() {
    const std::string value = build ? build() : LocalizeKey(key);
    // The shadow copy (if any) is the previous sibling with the same rect.
    for (Text* text : node().getComponents<Text>()) {
        text->setText(value);
        ApplyFont(*text);
    }
    if (Node* parent = node().parent()) {
        if (Node* shadow = parent->find(node().name() + "Shadow")) {
            if (auto* t = shadow->getComponent<Text>()) {
                t->setText(value);
                ApplyFont(*t);
            }
        }
    }
}

void LocalizedLabel::onEnable() {
    Refresh();
    subscription = TextsChanged().Subscribe([this] { Refresh(); });
}

void LocalizedLabel::onDisable() {
    subscription.Dispose();
}

void ShrinkToFit::lateUpdate() {
    Text* t = node().getComponent<Text>();
    auto* rect = node().getComponent<RectTransform>();
    if (!t || !rect || t->wrap) return;
    // Measured only at a steady scale, so that the last drawing was made at the scale of now:
    // a pop-up scaling in draws its texts at odd sizes.
    const Vec2 scale = node().lossyScale();
    if (std::abs(scale.x - lastScale.x) > 1e-4f || std::abs(scale.y - lastScale.y) > 1e-4f) {
        lastScale = scale;
        return;
    }
    // A text scaled well below its canvas (a button before its pop-in, or held there) is drawn
    // at a pixel or two, which measures far too wide: it would stay shrunk for good. Noting the
    // scale first means a pop-up opening along the curve it closed on is not taken as steady
    // when it passes the scale seen before it vanished.
    const auto* canvas = node().getComponentInParent<Canvas>();
    const Vec2 full = canvas ? canvas->node().lossyScale() : Vec2{1.0f, 1.0f};
    if (std::abs(scale.x) < 0.5f * std::abs(full.x) || std::abs(scale.y) < 0.5f * std::abs(full.y) ||
        std::abs(scale.x) < 1e-3f || std::abs(scale.y) < 1e-3f)
        return;
    if (t->text() != fitted) {
        fitted = t->text();
        t->fontSize = baseSize;
        return;  // measured when next drawn
    }
    const float drawn = t->renderedSize().x;
    const float room = rect->size().x;
    if (drawn > room + 0.5f && drawn > 0.0f)
        t->fontSize = std::max(10.0f, std::floor(t->fontSize * room / drawn));
}

Node& UiKit::node(Node& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position) const {
    Node& n = scene.createNode(std::move(name), &parent);
    n.addComponent<RectTransform>().place(anchor, size, position);
    return n;
}

Node& UiKit::fill(Node& parent, std::string name) const {
    Node& n = scene.createNode(std::move(name), &parent);
    n.addComponent<RectTransform>().stretchToParent();
    return n;
}

Image& UiKit::picture(Node& n, std::string_view key, const std::string& svg, int width, int height,
                      bool catchesTouch) const {
    auto& image = n.addComponent<Image>();
    if (textures) image.texture = textures->getSvgText(key, svg, width, height);
    image.setRaycastTarget(catchesTouch);
    return image;
}

Image& UiKit::flat(Node& n, Colour colour, bool catchesTouch) const {
    auto& image = n.addComponent<Image>();
    image.setColour(colour);
    image.setRaycastTarget(catchesTouch);
    return image;
}

Text& UiKit::text(Node& n, float fontSize, Colour colour, bool bold) const {
    auto& t = n.addComponent<Text>();
    t.fontSize = fontSize;
    t.bold = bold;
    t.setColour(colour);
    t.setRaycastTarget(false);
    n.addComponent<ShrinkToFit>(fontSize);
    return t;
}

Text& UiKit::shadowedText(Node& parent, std::string name, Vec2 size, Vec2 position, float fontSize,
                          Colour colour) const {
    Node& shadow =
        node(parent, name + "Shadow", {0.5f, 0.5f}, size, {position.x + 2.0f, position.y - 4.0f});
    text(shadow, fontSize, colours::kShadow);
    Node& front = node(parent, std::move(name), {0.5f, 0.5f}, size, position);
    return text(front, fontSize, colour);
}

LocalizedLabel& UiKit::localize(Text& t, std::string key,
                                std::function<std::string()> build) const {
    return t.node().addComponent<LocalizedLabel>(std::move(key), std::move(build));
}

Button& UiKit::button(Node& n, std::function<void()> onClick) const {
    auto& b = n.addComponent<Button>();
    if (clickSound) b.onClick.addListener(clickSound);
    b.onClick.addListener(std::move(onClick));
    return b;
}

}  // namespace tt::ui
