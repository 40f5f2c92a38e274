#pragma once

// The home screen, shown at every start after the first: the next level on its Play button,
// and the ways to the level map, the daily challenge, the challenge modes, the lucky spin, the
// skins and the settings, each with its mark when something waits there. Marks, captions
// and the daily button's date are read again every time it shows.

#include <array>

#include "platform/engine/render/Image.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/tween/TweenManager.h"

namespace tt::ui {

class UIManager;
class UIPanel;

class HomePanel : public platform::Component {
public:
    static constexpr float kSpinOpenDelay = 0.5f;

    explicit HomePanel(UIManager& ui) : ui(ui) {}
    static HomePanel& Build(UIManager& ui, platform::Node& root);

    void PressPlay();
    void PressLevelSelect();
    void PressDaily();
    void PressChallenge();
    void PressSpin();
    void PressSkin();
    void PressSettings();
    void RefreshDailyButton();
    void HideSpinMark();
    // Whether the spin screen is about to open by itself.
    bool spinOpenPending() const { return pendingSpin.active(); }

    platform::NodeHandle buttonPlay, buttonLevelSelect, buttonDaily, buttonChallenge, buttonSpin,
        buttonSkin, buttonSettings;
    platform::WeakRef<platform::Text> textLevel, textPlayLevel;
    platform::NodeHandle plainPlayCaption;
    platform::NodeHandle spinMark, challengeMark;
    platform::WeakRef<platform::Image> dailyMonthImage;
    platform::WeakRef<platform::Text> dailyDateText;
    platform::NodeHandle dailyMark;
    std::array<platform::NodeHandle, 2> decorations;
    UIPanel* pager = nullptr;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void Refresh();
    int levelUnlock() const;
    void cancelSpinOpen() { pendingSpin.kill(); }

    UIManager& ui;
    platform::Tween pendingSpin;
    int shownMonth = 0;
};

}  // namespace tt::ui
