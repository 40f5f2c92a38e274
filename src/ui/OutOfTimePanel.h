#pragma once

// Challenge time is up: watch a video for TIME_BONUS_CHALLENGE more minutes, or give the
// level up and go back to the challenge screen.

#include "platform/engine/render/Text.h"
#include "platform/engine/scene/NodeHandle.h"
#include "ui/Popup.h"

namespace tt::ui {

class UIManager;

class OutOfTimePanel : public Popup {
public:
    explicit OutOfTimePanel(UIManager& ui) : ui(ui) {}
    static OutOfTimePanel& Build(UIManager& ui, platform::Node& root);

    void PressNoThank();
    void PressAddTime();

    platform::NodeHandle buttonNoThank, buttonAddTime;
    platform::WeakRef<platform::Text> textTime;
    int minutes = 0;

protected:
    void onEnable() override;

private:
    UIManager& ui;
};

}  // namespace tt::ui
