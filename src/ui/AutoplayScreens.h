#pragma once

// --autoplay plays through the screens the way a player who watches no video would: the
// power-up its tutorial points at, Next once it shows, the plain claims of the reward
// screens, No thanks on the challenge pop-up, and the rating prompt closed.

#include "platform/engine/scene/Component.h"

namespace tt::ui {

class UIManager;

class AutoplayScreens : public platform::Component {
public:
    explicit AutoplayScreens(UIManager& ui) : ui(ui) {}
    // Adds it to the panel manager's root.
    static AutoplayScreens& Attach(UIManager& ui);

    int nextPresses() const { return presses; }

protected:
    void update() override;

private:
    bool pressIn(const char* panel, const char* button);
    UIManager& ui;
    int presses = 0;
};

}  // namespace tt::ui
