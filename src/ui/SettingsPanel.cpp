/*
 * Builds the settings board, which doubles as the pause board, and keeps its switches in step with
 * the stored state. Each switch is a row with a read and a write function: showing the panel calls
 * the reads, flipping a switch calls its write. Layout stacks the rows and then the button pairs
 * from the top down and fits the board's height to them, so it runs again after a row is added or
 * the look changes. SetSettingsPanel picks between the two looks.
 */
#include "ui/SettingsPanel.h"

#include <algorithm>
#include <string>

#include "device/audio/AudioManager.h"
#include "economy/DataManager.h"
#include "localisation/LanguagePanel.h"
#include "platform/engine/assets/TextureCache.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/ui/RectTransform.h"
#include "play/GamePlayManager.h"
#include "ui/PauseTimePopup.h"
#include "ui/PopupFrame.h"
#include "ui/PrivacyPanel.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"

namespace tt::ui {

using namespace platform;

namespace {

// These measures feed the running height in Layout, which counts downwards from the board's top
// edge.
constexpr float kBoardWidth = 620.0f;
constexpr float kTop = 128.0f;  // under the title plaque
constexpr float kButtonRow = 100.0f;
constexpr float kBottom = 44.0f;

// Made without a position; Layout places the button later. Its anchor is the middle of the board's
// top edge, the same as the rows', so one running height serves both.
Node& pillButton(const UiKit& kit, Node& content, const char* name, art::ButtonTone tone,
                 const char* key, std::function<void()> onClick) {
    Node& button = kit.node(content, name, {0.5f, 1.0f}, {270, 88}, {});
    kit.picture(button, std::string("ui-pill-270-") + name, art::pill(270, 88, tone), 270, 88,
                true);
    kit.button(button, std::move(onClick));
    Node& text = kit.node(button, "Text", {0.5f, 0.5f}, {236, 64}, {0, 4});
    const Colour ink = tone == art::ButtonTone::Amber || tone == art::ButtonTone::Wood
                           ? colours::kInk
                           : Colour::white();
    kit.localize(kit.text(text, 34.0f, ink), key);
    return button;
}

// A null node is skipped, which lets Layout run while some buttons have not been made yet.
void place(Node* node, float x, float y) {
    if (!node) return;
    if (auto* rect = node->getComponent<RectTransform>()) rect->setAnchoredPosition({x, y});
}

}  // namespace

SettingsPanel& SettingsPanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<SettingsPanel>(ui);
    root.addComponent<PauseTimePopup>(ui.services().pause);
    WeakRef<SettingsPanel> self(&panel);
    auto close = [self] {
        if (SettingsPanel* p = self.get()) p->ClosePopup();
    };
    // The height of 760 is only a starting value; Layout replaces it as soon as the first row is
    // added.
    PopupFrame frame = buildPopupFrame(kit, root, panel, {kBoardWidth, 760}, close);
    Node& content = *frame.content;
    if (Node* x = content.find("ButtonX")) panel.buttonX = x->handle();
    kit.localize(*frame.title, "settings");
    panel.textNameBoardSetting = frame.title;
    // Both titles sit on the same plaque in the same place, and SetSettingsPanel shows one of them
    // at a time.
    Node* plaque = frame.title->node().parent();
    Text& pauseTitle =
        kit.shadowedText(*plaque, "TextNameBoardPause", {390, 80}, {0, 4}, 42.0f);
    kit.localize(pauseTitle, "paused");
    panel.textNameBoardPause = &pauseTitle;

    ScreenServices& s = ui.services();
    // The switches capture these two pointers by value, so the services must be wired before Build
    // and outlive the panel. One wired later would not reach the built-in rows.
    device::AudioManager* audio = s.audio;
    economy::DataManager* data = s.data;
    // Each switch shows the stored state before it can store anything.
    panel.music = &panel.addRow(
        "Music", "music", [audio] { return audio && audio->GetMusicVolumn() > 0.0f; },
        [audio](float v) {
            if (audio) audio->SetMusicVolumn(v);
        },
        true);
    // The only row built with clicks off: its write plays the click itself, after the new volume
    // is set, so the click is heard at that volume.
    panel.sound = &panel.addRow(
        "Sound", "sound", [audio] { return audio && audio->GetSoundVolumn() > 0.0f; },
        [audio](float v) {
            if (!audio) return;
            audio->SetSoundVolumn(v);
            // Heard only on the way on: switched off, the game is already silent.
            if (v == 1.0f) audio->PlayAudioClick();
        },
        false);
    panel.vibration = &panel.addRow(
        "Vibration", "vibration", [audio] { return audio && audio->CheckOnVibration(); },
        [audio](float v) {
            if (!audio) return;
            audio->SetVibration(v == 1.0f);
            audio->Vibrate();  // a buzz confirms it on; nothing when off
        },
        true);
    // Without a DataManager this switch reads as on, unlike the audio ones, which read as off. The
    // stored value is a float, and 0.5 or more counts as on.
    panel.tops = &panel.addRow(
        "Tops", "tube_tops", [data] { return !data || data->showTops() >= 0.5f; },
        [data](float v) {
            if (!data) return;
            // Stored before the event goes out, so listeners that read the setting get the new
            // value.
            data->showTops(v);
            data->eventChangeShowTop.Invoke();
        },
        true);

    panel.buttonLanguage = pillButton(kit, content, "ButtonLanguage", art::ButtonTone::Amber,
                                      "language", [self] {
                                          if (SettingsPanel* p = self.get()) p->OpenLanguage();
                                      })
                               .handle();
    panel.watchTutorialButton =
        pillButton(kit, content, "ButtonWatchTutorial", art::ButtonTone::Wood, "watch_tutorial",
                   [self] {
                       if (SettingsPanel* p = self.get()) p->PressWatchTutorial();
                   })
            .handle();
    panel.buttonPrivacy = pillButton(kit, content, "ButtonPrivacy", art::ButtonTone::Wood,
                                     "privacy_policy", [self] {
                                         if (SettingsPanel* p = self.get()) p->OpenPrivacy();
                                     })
                              .handle();
    panel.buttonRate = pillButton(kit, content, "ButtonRate", art::ButtonTone::Amber, "rate_us",
                                  [self] {
                                      if (SettingsPanel* p = self.get()) p->OpenRate();
                                  })
                           .handle();
    panel.buttonHome = pillButton(kit, content, "ButtonHome", art::ButtonTone::Red, "tab_home",
                                  [self] {
                                      if (SettingsPanel* p = self.get()) p->PressHome();
                                  })
                           .handle();
    panel.buttonContinue = pillButton(kit, content, "ButtonContinue", art::ButtonTone::Green,
                                      "resume", [self] {
                                          if (SettingsPanel* p = self.get()) p->PressContinue();
                                      })
                               .handle();
    // The layouts run by addRow came before the buttons existed and could not place them. This
    // call does, and it hides the pause title, Home and Continue.
    panel.SetSettingsPanel(true);
    return panel;
}

// popup must already hold the content node, since it is dereferenced at once. Rows stack in the
// order they are added, and the buttons move down to make room.
ChildStatInSettingPanel& SettingsPanel::addRow(std::string name, std::string captionKey,
                                               std::function<bool()> read,
                                               std::function<void(float)> write, bool clicks) {
    const UiKit& kit = ui.kit();
    Node& content = *popup.get();
    Node& row = kit.node(content, std::move(name), {0.5f, 1.0f}, {kBoardWidth - 80, kRowHeight});
    Node& text = kit.node(row, "Text", {0.0f, 0.5f}, {300, 64}, {160, 2});
    Text& caption = kit.text(text, 38.0f, colours::kInk);
    caption.align = TextAlign::Left;
    kit.localize(caption, std::move(captionKey));
    ChildStatInSettingPanel& toggle = ChildStatInSettingPanel::Build(kit, row, {-110, 0}, clicks);
    // The state is shown before the write callback is attached, so setting up a row cannot store
    // anything. A missing read shows the switch as off.
    toggle.Show(read ? read() : false);
    toggle.SetCallBackCheck(std::move(write));
    // read is moved away only here, after its last use above; the row keeps it for onEnable.
    rows.push_back(Row{row.handle(), &toggle, std::move(read)});
    Layout();
    return toggle;
}

// Adapts a yes/no write to the float the switch reports: exactly 1 means on, anything else off. An
// empty write is tolerated, and the switch then stores nothing.
ChildStatInSettingPanel& SettingsPanel::AddSwitchRow(std::string name, std::string captionKey,
                                                     std::function<bool()> read,
                                                     std::function<void(bool)> write) {
    return addRow(std::move(name), std::move(captionKey), std::move(read),
                  [write = std::move(write)](float v) {
                      if (write) write(v == 1.0f);
                  },
                  true);
}

// y is the distance already used from the top edge. With four rows the settings look gives 128 + 4
// * 80 + 20 + 2 * 100 + 44 = 712; the pause look has one more pair and gives 812.
void SettingsPanel::Layout() {
    Node* content = popup.get();
    if (!content) return;
    float y = kTop;
    for (const Row& row : rows) {
        // Half a row is added to reach the row's centre: the first one lands at -(128 + 40) =
        // -168.
        place(row.node.get(), 0.0f, -(y + kRowHeight / 2.0f));
        y += kRowHeight;
    }
    y += 20.0f;
    // Buttons in pairs; the pause look adds Home and Continue.
    const auto pair = [&](const NodeHandle& left, const NodeHandle& right) {
        // The centres are 284 apart and the buttons 270 wide, which leaves a gap of 14.
        place(left.get(), -142.0f, -(y + kButtonRow / 2.0f));
        place(right.get(), 142.0f, -(y + kButtonRow / 2.0f));
        y += kButtonRow;
    };
    pair(buttonLanguage, watchTutorialButton);
    pair(buttonPrivacy, buttonRate);
    if (!isSettings) pair(buttonHome, buttonContinue);
    const float height = y + kBottom;
    auto* rect = content->getComponent<RectTransform>();
    // Skipped when the height is unchanged, so the picture is not looked up again for nothing. The
    // sums are of whole numbers, which keeps the exact float comparison sound.
    if (rect && rect->sizeDelta().y != height) {
        rect->setSizeDelta({kBoardWidth, height});
        const int w = static_cast<int>(kBoardWidth);
        const int h = static_cast<int>(height);
        auto* image = content->getComponent<Image>();
        if (image && ui.kit().textures) {
            // The board is drawn for its exact size instead of being stretched, and the size is
            // part of the key so that each height has its own picture.
            image->texture = ui.kit().textures->getSvgText(
                "ui-board-" + std::to_string(w) + "x" + std::to_string(h), art::board(w, h), w, h);
        }
    }
}

// isSettings must be set before Layout runs, because Layout reads it to decide whether the third
// pair takes up room.
void SettingsPanel::SetSettingsPanel(bool setting) {
    isSettings = setting;
    if (Text* t = textNameBoardSetting.get()) t->node().setActive(setting);
    if (Text* t = textNameBoardSetting.get()) {
        // The shadow is a separate node beside the title, so hiding the title alone would leave it
        // on the plaque.
        if (Node* shadow = t->node().parent()->find("TextNameBoardShadow"))
            shadow->setActive(setting);
    }
    if (Text* t = textNameBoardPause.get()) {
        t->node().setActive(!setting);
        if (Node* shadow = t->node().parent()->find("TextNameBoardPauseShadow"))
            shadow->setActive(!setting);
    }
    if (Node* n = buttonHome.get()) n->setActive(!setting);
    if (Node* n = buttonContinue.get()) n->setActive(!setting);
    Layout();
}

void SettingsPanel::onEnable() {
    // What is stored now (another screen may have changed it); showing stores nothing.
    for (const Row& row : rows) {
        if (row.toggle && row.read) row.toggle->Show(row.read());
    }
    OpenPopup();
}

void SettingsPanel::PressWatchTutorial() {
    UIManager& manager = ui;
    ScreenServices& s = manager.services();
    node().setActive(false);
    // The tutorial is campaign level 1, and it is loaded before the gameplay screen is switched
    // back on below.
    if (s.playCampaignLevel) s.playCampaignLevel(1);
    manager.ActiveHomePanel(false);
    // Shown afresh, the gameplay screen sets itself up for the tutorial level.
    manager.ActiveGameplayPanel(false);
    manager.ActiveGameplayPanel(true);
    // After the set-up: the replay's win continues with the player's own level.
    if (s.data) s.data->isWatchTutorial = true;
}

// The pop-up is hidden inside the transition's callback, not at the press, so it stays up until
// the change happens. The callback holds a handle to the node instead of the panel, in case the
// panel is gone by then.
void SettingsPanel::PressHome() {
    UIManager& manager = ui;
    NodeHandle self = node().handle();
    manager.ActiveTransitionPanel([&manager, self] {
        ScreenServices& s = manager.services();
        if (s.play) s.play->ClearBoard();
        if (Node* n = self.get()) n->setActive(false);
        manager.ActiveHomePanel(true);
        manager.ActiveGameplayPanel(false);
        if (s.clearLevel) s.clearLevel();
    });
}

void SettingsPanel::OpenLanguage() {
    ui.ActiveLanguagePanel(true);
}

// Without ConsentHooks provided, the privacy panel still opens but neither answer does anything.
void SettingsPanel::OpenPrivacy() {
    // A choice made here is stored and applied by the ads wiring.
    const ConsentHooks* hooks = ui.services().Find<ConsentHooks>();
    // Makes one callback per answer. Each keeps the hooks pointer and not this panel, so the hooks
    // must live as long as the privacy panel may call it.
    auto choose = [hooks](bool yes) {
        return [hooks, yes] {
            if (hooks && hooks->SetConsent) hooks->SetConsent(yes);
        };
    };
    ui.ActivePrivacyPanel(choose(true), choose(false));
}

void SettingsPanel::OpenRate() {
    ui.SetActiveRatePanel();
}

}  // namespace tt::ui
