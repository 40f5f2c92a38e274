/*
 * Offers extra minutes for a video when a challenge runs out of time, or leads back to the
 * challenge screen. onEnable loads the number of minutes that both the text and the reward use,
 * then opens the popup. The two buttons lead to PressAddTime and PressNoThank, which do nothing
 * once the popup is closing.
 */
#include "ui/OutOfTimePanel.h"

#include "ads/RewardedVideoStandIn.h"
#include "economy/DataManager.h"
#include "platform/engine/scene/Node.h"
#include "ui/GameplayPanel.h"
#include "ui/PauseTimePopup.h"
#include "ui/PopupFrame.h"
#include "ui/ScreenServices.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"
#include "ui/UiText.h"

namespace tt::ui {

using namespace platform;

OutOfTimePanel& OutOfTimePanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<OutOfTimePanel>(ui);
    root.addComponent<PauseTimePopup>(ui.services().pause);
    PopupFrame frame = buildPopupFrame(kit, root, panel, {600, 600}, {});
    kit.localize(*frame.title, "time_up");
    Node& content = *frame.content;

    Node& clock = kit.node(content, "IconClock", {0.5f, 0.5f}, {170, 170}, {0, 110});
    kit.picture(clock, "ui-icon-clock-170", art::icon(art::Icon::Clock, 170), 170, 170);
    Node& time = kit.node(content, "TextTime", {0.5f, 0.5f}, {520, 70}, {0, -20});
    Text& timeText = kit.text(time, 46.0f, colours::kInk);
    // The text reads minutes when the label refreshes, not now, while it is still 0.
    kit.localize(timeText, "x_minutes",
                 [&panel] { return LocalizeFormat("x_minutes", panel.minutes); });
    panel.textTime = &timeText;

    Node& add = kit.node(content, "ButtonAddTime", {0.5f, 0.5f}, {420, 100}, {0, -130});
    kit.picture(add, "ui-pill-green-420", art::pill(420, 100, art::ButtonTone::Green), 420, 100,
                true);
    Node& addIcon = kit.node(add, "Icon", {0.0f, 0.5f}, {64, 64}, {74, 4});
    kit.picture(addIcon, "ui-offer-icon-video", art::icon(art::Icon::Video, 64), 64, 64);
    Node& addText = kit.node(add, "Text", {0.5f, 0.5f}, {280, 70}, {36, 4});
    kit.localize(kit.text(addText, 38.0f, Colour::white()), "add_time");
    kit.button(add, [&panel] { panel.PressAddTime(); });
    panel.buttonAddTime = add.handle();

    panel.buttonNoThank =
        noThanksPill(kit, content, -240, [&panel] { panel.PressNoThank(); }).handle();
    return panel;
}

// The order matters: minutes is set first, then the label is refreshed from it, and then the popup
// opens with the right number. Without game data the bonus is 0.
void OutOfTimePanel::onEnable() {
    const ScreenServices& s = ui.services();
    minutes = s.data ? s.data->TIME_BONUS_CHALLENGE() : 0;
    if (Text* t = textTime.get()) {
        if (auto* label = t->node().getComponent<LocalizedLabel>()) label->Refresh();
    }
    OpenPopup();
}

void OutOfTimePanel::PressNoThank() {
    // A second press during the close would otherwise open the challenge screen twice.
    if (closing()) return;
    ClosePopup();
    ui.ActiveGameplayPanel(false);
    if (auto open = ui.services().openChallengeModeScreen) open();
}

void OutOfTimePanel::PressAddTime() {
    if (closing()) return;
    ads::RewardedVideo* video = ui.services().video;
    // Without a video service the popup stays open, so the player can still decline.
    if (!video) return;
    WeakRef<OutOfTimePanel> self(this);
    // The popup stays up until this callback runs, which may be after the panel is gone, hence the
    // weak reference.
    video->ShowRewarded(ads::RewardFor::AddTime, [self] {
        OutOfTimePanel* panel = self.get();
        if (!panel) return;
        panel->ClosePopup();
        // The countdown takes seconds: a bonus of 2 minutes sets it to 120.
        if (GameplayPanel* gameplay = panel->ui.GameplayPanelUI())
            gameplay->timeCountDown->SetTime(panel->minutes * 60);
    });
}

}  // namespace tt::ui
