// The win effect, the three victory screens and the coin claim overlay.
#include "platform/engine/scene/Node.h"
#include "ui/FeatureScreens.h"
#include "ui/ShowClaimCoinPanel.h"
#include "ui/UIManager.h"
#include "ui/VictoryDailyChallengePanel.h"
#include "ui/VictoryModeChallengePanel.h"
#include "ui/VictoryPanel.h"
#include "ui/WinEffectPanel.h"

namespace tt::ui {

// Ties five panel names to factories, each of which builds its panel on the node it is handed and
// returns it as a plain Component pointer. The lambdas capture nothing, so they can be kept after
// this call; manager and node arrive as arguments. Build returns a reference whose address leaves
// the lambda, so the panel must outlive the call, as WinEffectPanel does by living on the root
// node.
void RegisterVictoryPanels(UIManager& ui) {
    ui.RegisterPanel("WinEffectPanel", [](UIManager& u, platform::Node& n) -> platform::Component* {
        return &WinEffectPanel::Build(u, n);
    });
    ui.RegisterPanel("VictoryPanel", [](UIManager& u, platform::Node& n) -> platform::Component* {
        return &VictoryPanel::Build(u, n);
    });
    ui.RegisterPanel("VictoryDailyChallengePanel",
                     [](UIManager& u, platform::Node& n) -> platform::Component* {
                         return &VictoryDailyChallengePanel::Build(u, n);
                     });
    ui.RegisterPanel("VictoryModeChallengePanel",
                     [](UIManager& u, platform::Node& n) -> platform::Component* {
                         return &VictoryModeChallengePanel::Build(u, n);
                     });
    ui.RegisterPanel("ShowClaimCoinPanel",
                     [](UIManager& u, platform::Node& n) -> platform::Component* {
                         return &ShowClaimCoinPanel::Build(u, n);
                     });
}

}  // namespace tt::ui
