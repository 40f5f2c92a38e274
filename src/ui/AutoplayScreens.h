#pragma once

// --autoplay plays through the screens the way a player who watches no video would, with real
// taps (a finger down on the button's middle, up 0.05 s later, only when a tap there would
// reach it): the privacy prompt's Accept, an ad's close button once it shows, Play on the home
// screen, the power-up the tutorial points at, the reward screens' plain claims (Equip when the
// card's item is free), Next, the rating prompt's Later, No thanks on the challenge pop-up, and
// the close button of any other pop-up that comes up. The board itself is played by the
// session's autoplayer.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/NodeHandle.h"

namespace tt::platform {
class Node;
}

namespace tt::ui {

class UIManager;

class AutoplayScreens : public platform::Component {
public:
    explicit AutoplayScreens(UIManager& ui) : ui(ui) {}
    // Adds it to the panel manager's root.
    static AutoplayScreens& Attach(UIManager& ui);

    // A button above every screen (a path from the scene's root, such as an ad's close button),
    // tapped whenever it shows.
    void AddOverlayButton(std::string path) { overlayButtons.push_back(std::move(path)); }
    // Runs `quit` once the victory under way has been played through: its screens left and the
    // next level's board standing (or the home screen back).
    void QuitAfterVictory(std::function<void()> quit);

    int taps() const { return tapCount; }
    // "Panel/Button" of the last tap.
    const std::string& lastTap() const { return lastTapped; }

    // How long a target has to stay the same before the finger goes down (pop-ins end), how
    // long the finger stays down, and the pause after a tap before looking again.
    static constexpr float kSettleSeconds = 0.3f;
    static constexpr float kHoldSeconds = 0.05f;
    static constexpr float kAfterTapSeconds = 0.3f;
    // The finger's touch id (the mouse is 0).
    static constexpr int kFinger = 9;

protected:
    void update() override;

private:
    struct Target {
        platform::Node* node = nullptr;
        std::string name;  // for the log
    };
    Target choose();
    bool victoryShown() const;
    bool nextBoardStands() const;

    UIManager& ui;
    std::vector<std::string> overlayButtons;
    std::function<void()> quitAfter;
    bool sawVictory = false;

    platform::NodeHandle settling;
    float settled = 0.0f;
    bool fingerDown = false;
    platform::Vec2 fingerAt;
    float fingerTime = 0.0f;
    float rest = 0.0f;
    int tapCount = 0;
    std::string lastTapped;
};

}  // namespace tt::ui
