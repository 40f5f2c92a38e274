// The challenge mode screen and the pop-up that announces the modes. The home screen's
// challenge button and the out-of-time pop-up open the screen through
// ScreenServices::openChallengeModeScreen (wired with the modes).
#include "platform/engine/scene/Node.h"
#include "ui/ChallengeModePanel.h"
#include "ui/FeatureScreens.h"
#include "ui/UIManager.h"
#include "ui/UnlockModeChallengePanel.h"

namespace tt::ui {

void RegisterChallengePanels(UIManager& ui) {
    ui.RegisterPanel("ChallengeModePanel",
                     [](UIManager& u, platform::Node& n) -> platform::Component* {
                         return &ChallengeModePanel::Build(u, n);
                     });
    ui.RegisterPanel("UnlockModeChallengePanel",
                     [](UIManager& u, platform::Node& n) -> platform::Component* {
                         return &UnlockModeChallengePanel::Build(u, n);
                     });
}

}  // namespace tt::ui
