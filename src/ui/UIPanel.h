#pragma once

// The main menu's tab pager: four tab buttons over a horizontal scroll view of pages (with a
// filler page at each end). A tab moves the pager to its page; pages do not drag by hand.

#include <array>
#include <vector>

#include "core/GameTypes.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScrollView.h"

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
    static constexpr float speedMoveContent = 0.2f;
    // Our canvas is 720 units wide: the page width in its units.
    static constexpr float widthScreen = 720.0f;

    // Builds the pager and its tabs under root; pages[i] receives each real page's content.
    static UIPanel& Build(const UiKit& kit, platform::Node& root,
                          std::array<platform::Node*, 4>& pages);

    void SetActivePanel(TypePanel type);
    TypePanel currentPanelActive = TypePanel::homePanel;
    int numberContent = 0;
    // Where the pager is heading (normalised horizontal position).
    float targetPosition() const { return target; }

    platform::WeakRef<platform::ScrollView> scrollRect;
    std::vector<platform::NodeHandle> listContentScrollView;
    platform::NodeHandle parrentContent;
    std::array<ButtonInMainList*, 4> tabs{};
    float heightScreen = 1280.0f;

protected:
    void awake() override;

private:
    platform::Tween move;
    float target = 0.0f;
};

}  // namespace tt::ui
