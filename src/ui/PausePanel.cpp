/*
 * Builds the pause board and ties its three switches to the audio manager. Build creates the nodes
 * once; each enable then reads the stored values into the switches before the opening animation
 * starts. A tap on a switch writes the opposite value to the manager and calls RefreshSwitches, so
 * the faces follow the stored state and not the tap. The corner button and Resume share one close
 * callback, and a PauseTimePopup on the same node holds the pause for as long as that node is
 * active.
 */
#include "ui/PausePanel.h"

#include "device/audio/AudioManager.h"
#include "localisation/LanguagePanel.h"
#include "platform/engine/scene/Node.h"
#include "ui/PauseTimePopup.h"
#include "ui/PopupFrame.h"
#include "ui/UIManager.h"
#include "ui/UiKit.h"

namespace tt::ui {

using namespace platform;

namespace {

// Shared by the tap area and both faces. The pill art in switchFace spells out the same 200 by 84,
// so the two must change together.
constexpr Vec2 kSwitchSize{200, 84};

// Builds one of the two faces. Both are made in full here, and PauseSwitch::Show later picks the
// visible one, so a toggle creates no nodes.
Node& switchFace(const UiKit& kit, Node& parent, const char* name, art::ButtonTone tone, bool on) {
    Node& face = kit.node(parent, name, {0.5f, 0.5f}, kSwitchSize, {});
    kit.picture(face, on ? "ui-pill-green-200" : "ui-pill-wood-200", art::pill(200, 84, tone), 200,
                84);
    Node& text = kit.node(face, "Text", {0.5f, 0.5f}, {176, 64}, {0, 4});
    Text& label = kit.text(text, 36.0f, Colour::white());
    if (on) {
        kit.localize(label, "switch_on");
    } else {
        kit.localize(label, "switch_off");
    }
    // Takes the same size as the label above; translated words differ in length and must fit the
    // 176-wide box.
    text.addComponent<ShrinkToFit>(36.0f);
    return face;
}

// A row: the name on the left, the switch on the right.
PauseSwitch switchRow(const UiKit& kit, Node& content, const char* name, float y, Text*& caption,
                      std::function<void()> onClick) {
    Node& row = kit.node(content, name, {0.5f, 0.5f}, {500, 96}, {0, y});
    Node& text = kit.node(row, "Text", {0.0f, 0.5f}, {260, 70}, {140, 2});
    // Handed back through the reference so that the caller can localise it; the row itself knows
    // no text key.
    caption = &kit.text(text, 40.0f, colours::kInk);
    caption->align = TextAlign::Left;
    text.addComponent<ShrinkToFit>(40.0f);
    Node& button = kit.node(row, "Switch", {1.0f, 0.5f}, kSwitchSize, {-100, 0});
    kit.flat(button, Colour::white().withAlpha(0.0f), true);  // takes the tap for both faces
    kit.button(button, std::move(onClick));
    PauseSwitch result;
    // Handles are kept instead of references, so Show can skip a face whose node is gone.
    result.on = switchFace(kit, button, "On", art::ButtonTone::Green, true).handle();
    result.off = switchFace(kit, button, "Off", art::ButtonTone::Wood, false).handle();
    return result;
}

// Makes the button without a label; the caller adds the text as a child of the returned node.
Node& pillButton(const UiKit& kit, Node& content, const char* name, float y, art::ButtonTone tone,
                 const char* art, std::function<void()> onClick) {
    Node& button = kit.node(content, name, {0.5f, 0.5f}, {360, 100}, {0, y});
    kit.picture(button, art, art::pill(360, 100, tone), 360, 100, true);
    kit.button(button, std::move(onClick));
    return button;
}

}  // namespace

void PauseSwitch::Show(bool isOn) const {
    if (Node* n = on.get()) n->setActive(isOn);
    if (Node* n = off.get()) n->setActive(!isOn);
}

PausePanel& PausePanel::Build(UIManager& ui, Node& root) {
    const UiKit& kit = ui.kit();
    auto& panel = root.addComponent<PausePanel>(ui);
    // Releases its hold when the node is disabled, which is at the end of the closing animation.
    // After a tap on Resume play therefore stays paused for another 0.3 seconds.
    root.addComponent<PauseTimePopup>(ui.services().pause);
    // The callbacks below hold this weak reference, so a tap that outlives the panel does nothing.
    WeakRef<PausePanel> self(&panel);
    auto close = [self] {
        if (PausePanel* p = self.get()) p->ClosePopup();
    };
    // Also fills the panel's popup and bgBlack fields, which OpenPopup and ClosePopup animate.
    PopupFrame frame = buildPopupFrame(kit, root, panel, {580, 760}, close);
    kit.localize(*frame.title, "paused");
    Node& content = *frame.content;

    // Reused for all three rows: each switchRow call overwrites it, so a row's caption must be
    // localised before the next row is built.
    Text* caption = nullptr;
    // Rows are 96 high and placed 110 apart (200, 90, -20), which leaves 14 units between them.
    panel.music = switchRow(kit, content, "Music", 200, caption, [self] {
        if (PausePanel* p = self.get()) p->ToggleMusic();
    });
    kit.localize(*caption, "music");
    panel.sound = switchRow(kit, content, "Sound", 90, caption, [self] {
        if (PausePanel* p = self.get()) p->ToggleSound();
    });
    kit.localize(*caption, "sound");
    panel.vibration = switchRow(kit, content, "Vibration", -20, caption, [self] {
        if (PausePanel* p = self.get()) p->ToggleVibration();
    });
    kit.localize(*caption, "vibration");

    Node& language = pillButton(kit, content, "ButtonLanguage", -150, art::ButtonTone::Amber,
                                "ui-pill-amber-360", [self] {
                                    if (PausePanel* p = self.get()) p->OpenLanguage();
                                });
    Node& languageText = kit.node(language, "Text", {0.5f, 0.5f}, {320, 70}, {0, 4});
    kit.localize(kit.text(languageText, 42.0f, Colour::white()), "language");
    languageText.addComponent<ShrinkToFit>(42.0f);

    Node& resume = pillButton(kit, content, "ButtonResume", -270, art::ButtonTone::Green,
                              "ui-pill-green-360", close);
    Node& text = kit.node(resume, "Text", {0.5f, 0.5f}, {320, 70}, {0, 4});
    kit.localize(kit.text(text, 42.0f, Colour::white()), "resume");
    text.addComponent<ShrinkToFit>(42.0f);
    return panel;
}

void PausePanel::RefreshSwitches() {
    // Without an audio manager all three switches show off, and a toggle changes nothing.
    device::AudioManager* audio = ui.services().audio;
    music.Show(audio && audio->GetMusicVolumn() > 0.0f);
    sound.Show(audio && audio->GetSoundVolumn() > 0.0f);
    vibration.Show(audio && audio->CheckOnVibration());
}

// The switches store a full or a silent volume; the settings screen will have the sliders.
void PausePanel::ToggleMusic() {
    if (device::AudioManager* audio = ui.services().audio) {
        // The earlier level is not remembered: a volume of 0.3 goes to 0 on the first tap and to 1
        // on the second.
        audio->SetMusicVolumn(audio->GetMusicVolumn() > 0.0f ? 0.0f : 1.0f);
    }
    RefreshSwitches();
}

void PausePanel::ToggleSound() {
    // The button's click is heard before the switch: switching off still clicks.
    if (device::AudioManager* audio = ui.services().audio) {
        audio->SetSoundVolumn(audio->GetSoundVolumn() > 0.0f ? 0.0f : 1.0f);
    }
    RefreshSwitches();
}

void PausePanel::ToggleVibration() {
    if (device::AudioManager* audio = ui.services().audio) {
        audio->SetVibration(!audio->CheckOnVibration());
        // Vibrates once when switched on, as a phone confirms it.
        audio->Vibrate();
    }
    RefreshSwitches();
}

void PausePanel::OpenLanguage() {
    // Does nothing when the panel is not found. This panel is not closed here, so its own pause
    // hold stays.
    if (auto* language = ui.Panel<localisation::LanguagePanel>("LanguagePanel")) language->Open();
}

}  // namespace tt::ui
