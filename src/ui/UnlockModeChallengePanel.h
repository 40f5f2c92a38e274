#pragma once

// Announces the challenge modes when the campaign reaches the level that opens them: go to the
// challenge screen, or carry on (the victory screen continues its flow in callbackNoThank).

#include <functional>

#include "platform/engine/scene/NodeHandle.h"
#include "ui/Popup.h"

namespace tt::ui {

class UIManager;

class UnlockModeChallengePanel : public Popup {
public:
    explicit UnlockModeChallengePanel(UIManager& ui) : ui(ui) {}
    static UnlockModeChallengePanel& Build(UIManager& ui, platform::Node& root);

    void PressNoThank();
    void PressChallenge();

    platform::NodeHandle buttonNoThank;
    platform::NodeHandle buttonChallenge;  // may be absent from a layout
    std::function<void()> callbackNoThank;

protected:
    void onEnable() override { OpenPopup(); }

private:
    UIManager& ui;
};

}  // namespace tt::ui
