#pragma once

// A screen that is not built yet: a plain pop-up board with the screen's name and a close
// button, so every operation of the panel manager opens something the player can close.
// Each such screen has its own class deriving from this one, in the file its real screen
// will take over.

#include <string>
#include <string_view>

#include "platform/engine/scene/Node.h"
#include "ui/Popup.h"

namespace tt::ui {

class UIManager;

class PlaceholderPanel : public Popup {
public:
    std::string title;

    // Hides the screen (animated, like every pop-up).
    void Close() { ClosePopup(); }

protected:
    template <class T>
    static T& BuildAs(UIManager& ui, platform::Node& root, std::string_view name) {
        auto& panel = root.addComponent<T>();
        panel.title = std::string(name);
        buildLook(ui, root, panel);
        return panel;
    }
    void onEnable() override { OpenPopup(); }

private:
    static void buildLook(UIManager& ui, platform::Node& root, PlaceholderPanel& panel);
};

}  // namespace tt::ui
