/*
 * Builds the pop-up that offers the challenge modes and routes its two answers. Build fills a
 * pop-up frame with icons, a description and two buttons whose handlers call back into the panel.
 * Both answers close the pop-up first and use up callbackNoThank: declining runs it once,
 * accepting drops it unrun and opens the challenge screen in place of the victory and gameplay
 * panels.
 */
#include "ui/UnlockModeChallengePanel.h"

#include "platform/engine/scene/Node.h"
#include "ui/ChallengeArt.h"
#include "ui/PopupFrame.h"
#include "ui/ScreenServices.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"

namespace tt::ui {

using namespace platform;

namespace {

// A long translation shrinks the title and its shadow alike.
void shrinkWithShadow(Text& front) {
    front.shrinkToFit = true;
    Node* parent = front.node().parent();
    // Found by name: for a title called "Title" this looks for "TitleShadow" below the same
    // parent, and without one only the front text is changed.
    Node* shadow = parent ? parent->findInDescendants(front.node().name() + "Shadow") : nullptr;
    if (Text* t = shadow ? shadow->getComponent<Text>() : nullptr) t->shrinkToFit = true;
}

}  // namespace

UnlockModeChallengePanel& UnlockModeChallengePanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<UnlockModeChallengePanel>(ui);
    PopupFrame frame = buildPopupFrame(kit, root, panel, {600, 640}, {});
    shrinkWithShadow(*frame.title);
    kit.localize(*frame.title, "unlock_challenge_title");
    Node& content = *frame.content;

    Node& clock = kit.node(content, "IconClock", {0.5f, 0.5f}, {150, 150}, {-46, 140});
    kit.picture(clock, "ui-icon-clock-150", art::icon(art::Icon::Clock, 150), 150, 150);
    Node& mark = kit.node(content, "IconWon", {0.5f, 0.5f}, {90, 90}, {50, 100});
    kit.picture(mark, "ui-challenge-won-90", art::wonMark(90), 90, 90);
    Node& desc = kit.node(content, "TextDesc", {0.5f, 0.5f}, {520, 150}, {0, -20});
    Text& descText = kit.text(desc, 34.0f, colours::kInk);
    descText.wrap = true;
    kit.localize(descText, "unlock_challenge_desc");

    Node& go = kit.node(content, "ButtonChallenge", {0.5f, 0.5f}, {400, 100}, {0, -150});
    kit.picture(go, "ui-pill-green-400x100", art::pill(400, 100, art::ButtonTone::Green), 400, 100,
                true);
    Node& goText = kit.node(go, "Text", {0.5f, 0.5f}, {360, 70}, {0, 4});
    Text& goLabel = kit.text(goText, 40.0f, Colour::white());
    goLabel.shrinkToFit = true;
    kit.localize(goLabel, "challenge");
    kit.button(go, [&panel] { panel.PressChallenge(); });
    panel.buttonChallenge = go.handle();

    panel.buttonNoThank =
        noThanksPill(kit, content, -260, [&panel] { panel.PressNoThank(); }).handle();
    return panel;
}

void UnlockModeChallengePanel::PressNoThank() {
    // A second tap while the pop-up is closing does nothing.
    if (closing()) return;
    ClosePopup();
    if (callbackNoThank) {
        // Once per opening: the victory flow must not continue twice.
        auto next = std::move(callbackNoThank);
        // A moved-from std::function has an unspecified state, so it is emptied by hand; calling
        // the local one lets the callback install a new one.
        callbackNoThank = nullptr;
        next();
    }
}

void UnlockModeChallengePanel::PressChallenge() {
    if (closing()) return;
    ClosePopup();
    callbackNoThank = nullptr;
    ui.DeActiveVictoryPanel();
    ui.ActiveGameplayPanel(false);
    if (auto open = ui.services().openChallengeModeScreen) {
        open();
    } else {
        ui.ActiveChallengeModePanel(true);
    }
}

}  // namespace tt::ui
