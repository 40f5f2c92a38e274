#pragma once

// The rating prompt: Rate opens the game's store page (telling the app-open ads that the
// coming return is the game's own doing), then closes; the close button just closes.

#include "platform/engine/scene/NodeHandle.h"
#include "ui/Popup.h"

namespace tt::ui {

class UIManager;

class RatePanel : public Popup {
public:
    static RatePanel& Build(UIManager& ui, platform::Node& root);
    explicit RatePanel(UIManager& ui) : ui(ui) {}

    void PressRate();
    void PressClose() { ClosePopup(); }

    platform::NodeHandle buttonRate, buttonX, buttonLater;

protected:
    void onEnable() override { OpenPopup(); }

private:
    UIManager& ui;
};

}  // namespace tt::ui
