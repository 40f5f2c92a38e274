#pragma once

// What the pause button opens until the settings screen exists: a frozen game with the
// player's switches (music, sound, vibration, kept by the audio manager), the language
// screen and a Resume button.

#include <string_view>

#include "platform/engine/scene/NodeHandle.h"
#include "ui/Popup.h"

namespace tt::ui {

class UIManager;

// An on/off switch of the panel: two faces, one shown. The state lives in the store, read
// each time the panel opens.
struct PauseSwitch {
    platform::NodeHandle on, off;
    void Show(bool isOn) const;
};

class PausePanel : public Popup {
public:
    static PausePanel& Build(UIManager& ui, platform::Node& root);
    explicit PausePanel(UIManager& ui) : ui(ui) {}
    // Whether it was opened as the settings screen (true) or the pause screen (false).
    bool isSettings = false;

    void ToggleMusic();
    void ToggleSound();
    void ToggleVibration();
    // Opens the language screen above this one.
    void OpenLanguage();
    // Shows the stored switches.
    void RefreshSwitches();

    PauseSwitch music, sound, vibration;

protected:
    void onEnable() override {
        RefreshSwitches();
        OpenPopup();
    }

private:
    UIManager& ui;
};

}  // namespace tt::ui
