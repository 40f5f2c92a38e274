/*
 * Hangs the par line on a victory screen and rewrites its text from the comfort callback on each
 * enable.
 */
#include "ui/ParLabel.h"

#include "platform/engine/scene/Node.h"
#include "ui/Comfort.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"

namespace tt::ui {

ParLabel* ParLabel::Attach(UIManager& ui, std::string_view panel, const Comfort& comfort) {
    platform::Component* screen = ui.GetPanel(panel);
    // An unknown panel gives null, so callers must check the result.
    if (screen == nullptr) return nullptr;
    platform::Node& root = screen->node();
    // The campaign screen's wooden board; the others' own root.
    platform::Node* board = root.find("Bg");
    platform::Node& parent = board != nullptr ? *board : root;
    const UiKit& kit = ui.kit();
    platform::Node& node = kit.node(parent, "ParLine", {0.5f, 0.0f}, {600, 50}, {0, 315});
    auto& label = node.addComponent<ParLabel>(comfort);
    label.text = &kit.text(node, 32.0f, platform::Colour::fromBytes(255, 236, 200));
    return &label;
}

void ParLabel::onEnable() {
    // Attach sets text after addComponent returns; an enable before that finds it null and writes
    // nothing.
    if (!text) return;
    const auto line = comfort.parLine ? comfort.parLine() : std::nullopt;
    // No value writes an empty string, which also clears an earlier level's line.
    text->setText(line.value_or(""));
}

}  // namespace tt::ui
