/*
 * Builds the editor's nodes from a top-left position and a size; box creates the node and leaves
 * the conversion to the engine's rect to moveBox. button combines the others: a box with a flat
 * image that takes touches, a child box with the label, then the Button itself. setCaption later
 * finds that child by its name, so the name "Caption" must match in both.
 */
#include "tools/editor/EditorWidgets.h"

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/RectTransform.h"

namespace tt::tools::widgets {

using namespace platform;

Node& box(Node& parent, std::string name, float x, float y, float w, float h) {
    Node& n = parent.scene()->createNode(std::move(name), &parent);
    n.addComponent<RectTransform>();
    moveBox(n, x, y, w, h);
    return n;
}

void moveBox(Node& node, float x, float y, float w, float h) {
    if (auto* rect = node.getComponent<RectTransform>()) {
        // Anchor and pivot are both the top-left corner, and y changes sign because the rect's y
        // grows upwards: y = 40 becomes -40.
        rect->place({0.0f, 1.0f}, {w, h}, {x, -y}, {0.0f, 1.0f});
    }
}

Image& flat(Node& node, Colour colour, bool catchesTouch) {
    auto& image = node.addComponent<Image>();
    image.setColour(colour);
    image.setRaycastTarget(catchesTouch);
    return image;
}

Text& label(Node& node, std::string text, float size, Colour colour, TextAlign align) {
    auto& t = node.addComponent<Text>(std::move(text));
    t.fontSize = size;
    t.align = align;
    t.bold = true;
    t.setColour(colour);
    // A press on a caption passes through to the image behind it.
    t.setRaycastTarget(false);
    return t;
}

Button& button(Node& parent, std::string name, float x, float y, float w, float h,
               std::string caption, std::function<void()> onClick, Colour colour) {
    Node& n = box(parent, std::move(name), x, y, w, h);
    flat(n, colour, true);
    Node& text = box(n, "Caption", 0, 0, w, h);
    label(text, std::move(caption), h > 50 ? 30.0f : 24.0f, kCream);
    auto& b = n.addComponent<Button>();
    b.bounce = false;
    b.onClick.addListener(std::move(onClick));
    return b;
}

void setCaption(Node& buttonNode, std::string caption) {
    if (Node* text = buttonNode.find("Caption")) {
        if (auto* t = text->getComponent<Text>()) t->setText(std::move(caption));
    }
}

}  // namespace tt::tools::widgets
