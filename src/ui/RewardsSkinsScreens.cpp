// The skins and themes screen.
#include "platform/engine/scene/Node.h"
#include "ui/FeatureScreens.h"
#include "ui/SkinPanel.h"
#include "ui/UIManager.h"

namespace tt::ui {

void RegisterRewardsSkinsPanels(UIManager& ui) {
    ui.RegisterPanel("SkinPanel", [](UIManager& u, platform::Node& n) -> platform::Component* {
        return &SkinPanel::Build(u, n);
    });
}

}  // namespace tt::ui
