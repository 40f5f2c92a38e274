#pragma once

// The main menu's tab bar: four tabs (home, daily, collection, skin) under the home screen.
// A tab takes the active look and opens its screen through onSelect; the home tab is the home
// screen itself.

#include <array>
#include <functional>

#include "core/GameTypes.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"

namespace tt::ui {

class UiKit;

using core::TypePanel;

// One tab button's look.
class ButtonInMainList : public platform::Component {
public:
    void Active(bool active);
    platform::NodeHandle bgActive, iconActive, iconUnActive, text;
};

class UIPanel : public platform::Component {
public:
    static constexpr float kTabBarHeight = 150.0f;

    // Builds the tab bar along the bottom of root; page receives the area above it.
    static UIPanel& Build(const UiKit& kit, platform::Node& root, platform::Node*& page);

    // Gives the tab the active look and opens its screen.
    void SetActivePanel(TypePanel type);
    // Only the look (the screen is already there).
    void ShowActive(TypePanel type);
    TypePanel currentPanelActive = TypePanel::homePanel;

    std::function<void(TypePanel)> onSelect;
    std::array<ButtonInMainList*, 4> tabs{};
};

}  // namespace tt::ui
