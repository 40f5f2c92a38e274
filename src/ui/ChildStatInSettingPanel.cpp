/*
 * Builds a settings switch from layered nodes and moves it between its two states. A tap goes
 * through On, which stores the state, swaps the faces, slides the knob and then reports; Show
 * stores and swaps too, but places the knob directly and reports nothing. Both take the knob's
 * destination from knobTarget, which reads the state, so the state has to be stored first.
 */
#include "ui/ChildStatInSettingPanel.h"

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/UiKit.h"

namespace tt::ui {

using namespace platform;

namespace {

void setKnobX(Node& knob, float x) {
    if (auto* rect = knob.getComponent<RectTransform>()) {
        rect->setAnchoredPosition({x, rect->anchoredPosition().y});
    }
}

}  // namespace

ChildStatInSettingPanel& ChildStatInSettingPanel::Build(const UiKit& kit, Node& parent,
                                                        Vec2 position, bool clicks) {
    Node& root = kit.node(parent, "Switch", {1.0f, 0.5f}, {200, 84}, position);
    auto& child = root.addComponent<ChildStatInSettingPanel>();
    kit.picture(root, "ui-pill-wood-200", art::pill(200, 84, art::ButtonTone::Wood), 200, 84,
                true);
    Node& lit = kit.node(root, "BgOn", {0.5f, 0.5f}, {200, 84});
    kit.picture(lit, "ui-pill-green-200", art::pill(200, 84, art::ButtonTone::Green), 200, 84);
    child.bgOn = lit.handle();
    // The word sits on the side the knob has left.
    Node& onWord = kit.node(root, "OnText", {0.5f, 0.5f}, {110, 60}, {-36, 4});
    kit.localize(kit.text(onWord, 30.0f, Colour::white()), "switch_on");
    child.onText = onWord.handle();
    Node& offWord = kit.node(root, "OffText", {0.5f, 0.5f}, {110, 60}, {36, 4});
    kit.localize(kit.text(offWord, 30.0f, colours::kCream), "switch_off");
    child.offText = offWord.handle();
    Node& knob = kit.node(root, "Toggle", {0.5f, 0.5f}, {72, 72}, {-SIZE_OFFSET, 2});
    kit.picture(knob, "ui-knob-72", art::round(72, art::ButtonTone::Amber), 72, 72);
    child.toggle = knob.handle();
    child.button = root.handle();
    // The tap handler holds the switch weakly, so a tap that arrives after it is gone does
    // nothing.
    WeakRef<ChildStatInSettingPanel> self(&child);
    auto flip = [self] {
        if (ChildStatInSettingPanel* c = self.get()) c->On(!c->on);
    };
    if (clicks) {
        kit.button(root, flip);
    } else {
        root.addComponent<Button>().onClick.addListener(flip);
    }
    child.Show(false);
    return child;
}

void ChildStatInSettingPanel::showFaces() {
    if (Node* n = bgOn.get()) n->setActive(on);
    if (Node* n = onText.get()) n->setActive(on);
    if (Node* n = offText.get()) n->setActive(!on);
}

void ChildStatInSettingPanel::On(bool isOn) {
    on = isOn;
    showFaces();
    // The old slide must stop before a new one starts, or two tweens would write the knob's
    // position.
    move.kill();
    Node* knob = toggle.get();
    if (knob && scene()) {
        auto* rect = knob->getComponent<RectTransform>();
        // Starting from the present position keeps a quick second tap smooth: a knob caught at 20
        // on its way to 65 turns back from 20 to -65.
        const float from = rect ? rect->anchoredPosition().x : 0.0f;
        NodeHandle handle = knob->handle();
        move = scene()
                   ->tweens()
                   .value(from, knobTarget(), TIME_MOVE_TOGGLE,
                          [handle](float x) {
                              if (Node* k = handle.get()) setKnobX(*k, x);
                          })
                   .ease(Ease::Linear)
                   .target(*knob)
                   .unscaled();
    } else if (knob) {
        setKnobX(*knob, knobTarget());
    }
    // Runs last, so a callback that asks isOn() gets the new state, though the knob may still be
    // sliding.
    if (callBack) callBack(on ? 1.0f : 0.0f);
}

void ChildStatInSettingPanel::Show(bool isOn) {
    on = isOn;
    showFaces();
    move.kill();
    if (Node* knob = toggle.get()) setKnobX(*knob, knobTarget());
}

}  // namespace tt::ui
