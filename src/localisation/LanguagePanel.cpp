/*
 * Builds the language popup in code and opens, closes and lays it out. The tree is made active,
 * one row per supported language, then hidden until Open. Rows may move themselves to the front
 * when they wake, so positions come from sibling order in layoutItems, which runs after the build
 * or on waking, and again on each Open. Both buttons lead to Close, which only deactivates the
 * root.
 */
#include "localisation/LanguagePanel.h"

#include "localisation/FontBinding.h"
#include "localisation/LanguageItem.h"
#include "localisation/LocalizeManager.h"
#include "localisation/LocalizeText.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/engine/ui/RectTransform.h"

namespace tt::localisation {
namespace {

using platform::Colour;
using platform::Node;
using platform::RectTransform;
using platform::Vec2;

constexpr Colour kDim = Colour::fromBytes(0, 0, 0, 150);
constexpr Colour kWood = Colour::fromBytes(139, 94, 60);
constexpr Colour kPlank = Colour::fromBytes(196, 148, 98);
constexpr Colour kMark = Colour::fromBytes(112, 178, 84);
constexpr Colour kInk = Colour::fromBytes(60, 36, 20);

Node& uiChild(Node& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position) {
    Node& node = *parent.createChild(std::move(name));
    node.addComponent<RectTransform>().place(anchor, size, position);
    return node;
}

platform::Text& addText(Node& node, std::string value, float size, Colour colour) {
    auto& text = node.addComponent<platform::Text>(std::move(value));
    text.fontSize = size;
    text.setColour(colour);
    // Keeps a label from taking the taps meant for the button under it.
    text.setRaycastTarget(false);
    return text;
}

platform::Button& makeButton(Node& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position,
                             Colour colour) {
    Node& node = uiChild(parent, std::move(name), anchor, size, position);
    node.addComponent<platform::Image>().setColour(colour);
    return node.addComponent<platform::Button>();
}

}  // namespace

LanguagePanel& LanguagePanel::build(Node& parent) {
    // Built active so that every item wakes (and the device's language moves to the top) in
    // list order now, not during a later activation walk; hidden at the end.
    Node& root = *parent.createChild("LanguagePanel");
    root.addComponent<RectTransform>().stretchToParent();
    root.addComponent<platform::Image>().setColour(kDim);  // blocks the screen behind

    Node& frame = uiChild(root, "Frame", {0.5f, 0.5f}, {620, 1160}, {});
    frame.addComponent<platform::Image>().setColour(kWood);

    Node& title = uiChild(frame, "Title", {0.5f, 1.0f}, {500, 80}, {0, -60});
    addText(title, {}, 48, Colour::white());
    title.addComponent<LocalizeText>("language");

    platform::Button& x = makeButton(frame, "ButtonX", {1.0f, 1.0f}, {72, 72}, {-50, -50}, kPlank);
    addText(*x.node().createChild("Label"), "X", 40, kInk);
    x.node().find("Label")->addComponent<RectTransform>().stretchToParent();

    platform::Button& ok = makeButton(frame, "ButtonOk", {0.5f, 0.0f}, {260, 90}, {0, 80}, kMark);
    Node& okLabel = *ok.node().createChild("Label");
    okLabel.addComponent<RectTransform>().stretchToParent();
    addText(okLabel, {}, 42, Colour::white());
    okLabel.addComponent<LocalizeText>("ok");

    // The 11 is the count of supportedLanguages and must change with it. The rows take 11 * 76 =
    // 836 units, and the centre at -120 - 418 = -538 puts the list's top edge 120 below the
    // frame's top.
    Node& list = uiChild(frame, "List", {0.5f, 1.0f}, {520, kItemHeight * 11},
                         {0, -120 - kItemHeight * 5.5f});
    LocalizeManager* manager = LocalizeManager::Instance();
    for (Language language : supportedLanguages()) {
        // The position is left at zero because layoutItems sets it once the order is final.
        Node& item = uiChild(list, std::string(languageName(language)), {0.5f, 1.0f},
                             {500, kItemHeight - 8}, {});
        item.addComponent<platform::Image>().setColour(kPlank);
        item.addComponent<platform::Button>();
        Node& label = uiChild(item, "Text", {0.5f, 0.5f}, {400, kItemHeight - 8}, {});
        auto& text = addText(label, std::string(LanguageItem::displayName(language)), 36, kInk);
        // Each name is drawn in its own language's face, whatever the language in use.
        if (manager != nullptr) manager->ChangeFont(language, &text);
        Node& mark = uiChild(item, "Select", {1.0f, 0.5f}, {40, 40}, {-36, 0});
        mark.addComponent<platform::Image>().setColour(kMark);
        // Must come last: on an active tree the item wakes as it is added and looks up the button,
        // label, image and "Select" made above.
        item.addComponent<LanguageItem>(language);
    }

    auto& panel = root.addComponent<LanguagePanel>(&x, &ok, list.handle());
    if (!panel.awoken()) panel.layoutItems();  // awake did it otherwise
    root.setActive(false);
    return panel;
}

void LanguagePanel::remapReferences(const platform::CloneMap& map) {
    map.remap(buttonX);
    map.remap(buttonOk);
    map.remap(list);
}

void LanguagePanel::awake() {
    // A non-zero id means the listener is already registered, so it is not added twice.
    if (platform::Button* x = buttonX.get(); x != nullptr && closeX == 0) {
        closeX = x->onClick.addListener([this] { Close(); });
    }
    if (platform::Button* ok = buttonOk.get(); ok != nullptr && closeOk == 0) {
        closeOk = ok->onClick.addListener([this] { Close(); });
    }
    layoutItems();
}

void LanguagePanel::onDestroy() {
    if (platform::Button* x = buttonX.get()) x->onClick.removeListener(closeX);
    if (platform::Button* ok = buttonOk.get()) ok->onClick.removeListener(closeOk);
}

// Row i is centred at -76 * (i + 0.5): -38 for the first, -114 for the second, -798 for the
// eleventh. A child without a RectTransform is skipped but still uses up its row.
void LanguagePanel::layoutItems() {
    Node* items = list.get();
    if (items == nullptr) return;
    for (std::size_t i = 0; i < items->childCount(); ++i) {
        if (auto* rect = items->child(i)->getComponent<RectTransform>()) {
            rect->setAnchoredPosition({0, -kItemHeight * (static_cast<float>(i) + 0.5f)});
        }
    }
}

void LanguagePanel::Open() {
    Node& root = node();
    // Activation comes before the layout because rows that wake only now may still change the
    // sibling order.
    root.setActive(true);
    layoutItems();
    // The frame restarts from 0.85 on each opening. Without a scene there is no tween to bring it
    // back to 1, so it is not shrunk at all.
    if (Node* frame = root.find("Frame"); frame != nullptr && root.scene() != nullptr) {
        frame->setLocalScale(0.85f);
        root.scene()->tweens().scale(*frame, 1.0f, 0.2f).ease(platform::Ease::OutBack).unscaled();
    }
}

void LanguagePanel::Close() {
    node().setActive(false);
}

// Also false when the panel itself is active but a parent is hidden.
bool LanguagePanel::isOpen() const {
    return node().activeInHierarchy();
}

}  // namespace tt::localisation
