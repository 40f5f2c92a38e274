#pragma once

// The settings pop-up, which is also the pause pop-up of a level: switches for music, sound,
// vibration and tube caps (and any a feature adds), the language screen, a replay of the
// tutorial, the privacy choice and the rating prompt; opened from a level it adds Home and
// Continue under the pause title. The game stands still while it shows.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/render/Text.h"
#include "platform/engine/scene/NodeHandle.h"
#include "ui/ChildStatInSettingPanel.h"
#include "ui/Popup.h"

namespace tt::ui {

class UIManager;

class SettingsPanel : public Popup {
public:
    static constexpr float kRowHeight = 80.0f;

    static SettingsPanel& Build(UIManager& ui, platform::Node& root);
    explicit SettingsPanel(UIManager& ui) : ui(ui) {}

    // true: the settings look (from home); false: the pause look (from a level).
    void SetSettingsPanel(bool setting);
    bool isSettings = true;

    // A switch row of another feature, under the built-in ones: name is the row's node name,
    // captionKey its localised caption. read gives the stored state each time the screen
    // shows (nothing is stored then); write stores a flip and puts it in force.
    ChildStatInSettingPanel& AddSwitchRow(std::string name, std::string captionKey,
                                          std::function<bool()> read,
                                          std::function<void(bool)> write);

    void PressWatchTutorial();
    void PressHome();
    void PressContinue() { ClosePopup(); }
    void OpenLanguage();
    void OpenPrivacy();
    void OpenRate();

    ChildStatInSettingPanel* music = nullptr;
    ChildStatInSettingPanel* sound = nullptr;
    ChildStatInSettingPanel* vibration = nullptr;
    ChildStatInSettingPanel* tops = nullptr;
    platform::NodeHandle buttonX, watchTutorialButton, buttonHome, buttonLanguage, buttonContinue,
        buttonPrivacy, buttonRate;
    platform::WeakRef<platform::Text> textNameBoardSetting, textNameBoardPause;

protected:
    void onEnable() override;

private:
    struct Row {
        platform::NodeHandle node;
        ChildStatInSettingPanel* toggle = nullptr;
        std::function<bool()> read;
    };
    ChildStatInSettingPanel& addRow(std::string name, std::string captionKey,
                                    std::function<bool()> read, std::function<void(float)> write,
                                    bool clicks);
    // Places the rows and buttons and sizes the board to hold them.
    void Layout();

    UIManager& ui;
    std::vector<Row> rows;
};

}  // namespace tt::ui
