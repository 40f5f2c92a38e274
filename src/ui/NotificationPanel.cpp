/*
 * Shows a message by handing its key to a localised label and running one fade sequence on the
 * whole panel. Build leaves the label with an empty key; Show fills it, activates the node and
 * starts the sequence, whose last step deactivates the node again.
 */
#include "ui/NotificationPanel.h"

#include "localisation/LocalizeKey.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"

namespace tt::ui {

using namespace platform;

NotificationPanel& NotificationPanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<NotificationPanel>();
    Node& bar = kit.node(root, "Noti", {0.5f, 0.5f}, {680, 104}, {0, 420});
    kit.picture(bar, "ui-shade-680x104", art::shade(680, 104), 680, 104);
    Node& line = kit.node(bar, "Text", {0.5f, 0.5f}, {620, 96}, {0, 0});
    Text& text = kit.text(line, 29.0f, colours::kCream);
    text.wrap = true;
    panel.text = &text;
    panel.label = &kit.localize(text, "");
    panel.group = &root.addComponent<CanvasGroup>();
    return panel;
}

void NotificationPanel::Show(std::string_view key, std::string_view argument) {
    shownKey = std::string(key);
    shownArgument = std::string(argument);
    if (LocalizedLabel* l = label.get()) {
        // The closure owns copies of the strings, so it stays valid after the caller's views are
        // gone.
        const std::string k = shownKey, a = shownArgument;
        l->SetLocalize([k, a] {
            return a.empty() ? localisation::LocalizeKey(k) : localisation::LocalizeFormat(k, a);
        });
    }
    // The old sequence has to stop first, or its closing callback would hide the new message
    // early.
    tween.kill();
    node().setActive(true);
    CanvasGroup* fade = group.get();
    // Without a canvas group or a scene there is no fade, and the message stays up because nothing
    // hides it.
    if (!fade || !scene()) return;
    fade->setAlpha(0.0f);
    auto& tweens = scene()->tweens();
    NodeHandle self = node().handle();
    tween = tweens.sequence()
                .append(tweens.fade(*fade, 1.0f, kFadeInSeconds))
                .appendInterval(kShowSeconds)
                .append(tweens.fade(*fade, 0.0f, kFadeOutSeconds))
                .appendCallback([self] {
                    if (Node* n = self.get()) n->setActive(false);
                })
                .target(node())
                .unscaled();
}

}  // namespace tt::ui
