#pragma once

// What the pause button opens until the settings screen exists: a frozen game with a Resume
// button.

#include "ui/Popup.h"

namespace tt::ui {

class UIManager;

class PausePanel : public Popup {
public:
    static PausePanel& Build(UIManager& ui, platform::Node& root);
    // Whether it was opened as the settings screen (true) or the pause screen (false).
    bool isSettings = false;

protected:
    void onEnable() override { OpenPopup(); }
};

} // namespace tt::ui
