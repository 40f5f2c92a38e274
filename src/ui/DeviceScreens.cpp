// The device feature's screens: the test tools of listed developer devices.
#include "platform/engine/scene/Node.h"
#include "ui/CheatGame.h"
#include "ui/FeatureScreens.h"
#include "ui/UIManager.h"

namespace tt::ui {

void RegisterDevicePanels(UIManager& ui) {
    ui.RegisterPanel("CheatGame", [](UIManager& manager, platform::Node& n) -> platform::Component* {
        return &CheatGame::Build(manager, n);
    });
}

}  // namespace tt::ui
