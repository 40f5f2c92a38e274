#pragma once

// The lucky spin: a wheel of coin prizes with one free spin per period and up to three more
// for rewarded videos; after the last one a countdown shows when the next free spin comes.
// From the tap that starts a spin until its prize is paid (or the video closes without
// paying) every button of the screen is inert.

#include <array>

#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"
#include "ui/Popup.h"
#include "ui/WheelOfLuck.h"

namespace tt::ui {

class UIManager;

class CountSpinIcon : public platform::Component {
public:
    platform::NodeHandle iconSpin, iconSpinDone;
    void SetStat(bool done);
    bool done() const;
};

class SpinPanel : public Popup {
public:
    explicit SpinPanel(UIManager& ui) : ui(ui) {}
    static SpinPanel& Build(UIManager& ui, platform::Node& root);

    platform::NodeHandle buttonBack, buttonFreeSpin, buttonVideoSpin, countdownBox, iconsBox;
    platform::WeakRef<platform::Text> textCountdown;
    std::array<CountSpinIcon*, 4> countSpinIcons{};
    platform::WeakRef<DataRewardSpin> dataRewardSpin;
    platform::WeakRef<WheelOfLuck> wheel;

    void PressFreeSpin();
    void PressVideoSpin();
    void PressBack();
    // Buttons react only between spins.
    bool busy() const { return isBusy; }
    // The table can drive the wheel.
    bool usable() const;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void Refresh();
    void UpdateIcons();
    void UpdateCountdownText();
    void StartSpin();
    void SetButtonsLive(bool live);

    UIManager& ui;
    bool isBusy = false;
    bool spinStarted = false;
    bool countingDown = false;
    float sinceTick = 0.0f;
};

}  // namespace tt::ui
