#pragma once

// Esc on a desktop: on a level it presses the gameplay screen's settings button; over a pop-up
// it presses that pop-up's close button. Either only when a tap on the button would reach it
// at that moment, so it does exactly what the tap would. It does nothing on the privacy prompt
// (the player has to choose) or where the top screen has no close button.

#include <string>

#include "platform/engine/scene/Component.h"

namespace tt::platform {
class Node;
}

namespace tt::ui {

class UIManager;

class EscapeKey : public platform::Component {
public:
    explicit EscapeKey(UIManager& ui) : ui(ui) {}
    // Adds the key's component under the panel manager's root.
    static EscapeKey& Attach(UIManager& ui);

    // What one press does; the name of what it pressed, or empty when nothing.
    std::string Press();

protected:
    void update() override;

private:
    bool Reaches(platform::Node& target) const;

    UIManager& ui;
};

}  // namespace tt::ui
