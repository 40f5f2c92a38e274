#pragma once

// The test tools, shown only on developer devices listed in DEVICE_CHEAT: a small DEV tab at
// the screen's left edge opens a board of controls. The level field sets the campaign progress,
// the colour field replaces the board's picture by a plain colour, Cheat all gives coins and
// every skin and theme, Copy id puts this device's id on the clipboard (to add it to the
// list). The rest are the test controls of the reward and challenge screens, and a few of our
// own (marked *); the one that rewrites saved progress asks to be tapped twice.
//
// The inputs and buttons are wired whether or not the tools show. Everything they do goes
// through CheatServices (wired by the app); a missing service makes its control say so.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Colour.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "ui/Popup.h"

namespace tt::ui {

class UIManager;

struct CheatServices {
    std::function<bool()> listed;  // this device is in DEVICE_CHEAT
    std::function<std::string()> deviceId;
    int maxLevel = 1;
    std::function<void(int level)> setLevelUnlock;  // given a level from 1 to maxLevel
    // nullopt: the board's picture again; a colour: no picture, the camera's background.
    std::function<void(std::optional<platform::Colour>)> boardColour;
    std::function<void()> cheatAll;
    std::function<bool(const std::string&)> copyText;
    std::function<void()> faceChestProgress;
    std::function<void()> faceCardProgress;
    std::function<void()> resetLevelPlay;
    std::function<void()> fakeLevelPlay;
    std::function<void()> addPowerUps;
    std::function<void()> quit;
};

// The level field's text as a campaign level: a whole decimal number from 1 to maxLevel.
std::optional<int> ParseCheatLevel(std::string_view text, int maxLevel);
// An HTML colour: #RGB, #RGBA, #RRGGBB, #RRGGBBAA or a colour name (red, navy, ...).
std::optional<platform::Colour> ParseHtmlColour(std::string_view text);

// The tools' board, a pop-up over the screens.
class CheatToolsPopup : public Popup {
protected:
    void onEnable() override { OpenPopup(); }
};

class CheatGame : public platform::Component {
public:
    static CheatGame& Build(UIManager& ui, platform::Node& root);

    platform::NodeHandle panel;  // what a listed device shows: the tab and, when open, the board
    platform::WeakRef<platform::InputField> levelInput;
    platform::WeakRef<platform::InputField> colorInput;
    platform::WeakRef<platform::Button> cheatAllButton;
    platform::WeakRef<platform::Button> copyIdButton;

    void OpenTools();
    void CloseTools();
    void SubmitLevel(const std::string& text);
    void SubmitColour(const std::string& text);
    void CheatAll();
    void CopyId();
    // The last thing a control did, as the board's status line shows it.
    const std::string& status() const { return statusText; }

protected:
    void awake() override;

private:
    void say(std::string text);
    void run(const std::function<void()>& action, std::string done);

    CheatServices* services = nullptr;
    platform::NodeHandle tools;
    platform::WeakRef<platform::Text> statusLabel;
    std::string statusText;
    bool armedFake = false;

    friend struct CheatGameBuilder;
};

// The last lines of the game's log, on screen (the LOG tab of the tools).
class LogReporter : public platform::Component {
public:
    explicit LogReporter(std::size_t lines) : lines(lines) {}
    platform::WeakRef<platform::Text> text;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    std::size_t lines;
    std::shared_ptr<void> sink;  // the ring of recent lines, in the log while this lives
    std::string shown;
};

// Shows the on-screen log viewer only on listed devices.
class CheckActiveReporter : public platform::Component {
public:
    CheckActiveReporter(platform::NodeHandle reporter, std::function<bool()> listed)
        : reporter(std::move(reporter)), listed(std::move(listed)) {}

protected:
    void awake() override;

private:
    platform::NodeHandle reporter;
    std::function<bool()> listed;
};

}  // namespace tt::ui
