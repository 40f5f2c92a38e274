// The home screen, the level map, the settings screen and the rating and privacy prompts.
#include "platform/engine/scene/Node.h"
#include "ui/FeatureScreens.h"
#include "ui/HomePanel.h"
#include "ui/PrivacyPanel.h"
#include "ui/RatePanel.h"
#include "ui/SelectLevelPanel.h"
#include "ui/SettingsPanel.h"
#include "ui/UIManager.h"

namespace tt::ui {

// Files one builder per screen under a string name. The lambdas capture nothing: they work on the
// manager and node passed in at the call, so they hold no reference to this function's argument.
// Build returns a reference and each lambda takes its address, so a builder hands back a real
// component, typed as the common base class.
void RegisterHomePanels(UIManager& ui) {
    ui.RegisterPanel("HomePanel", [](UIManager& u, platform::Node& n) -> platform::Component* {
        return &HomePanel::Build(u, n);
    });
    ui.RegisterPanel("SelectLevelPanel",
                     [](UIManager& u, platform::Node& n) -> platform::Component* {
                         return &SelectLevelPanel::Build(u, n);
                     });
    ui.RegisterPanel("SettingsPanel", [](UIManager& u, platform::Node& n) -> platform::Component* {
        return &SettingsPanel::Build(u, n);
    });
    ui.RegisterPanel("RatePanel", [](UIManager& u, platform::Node& n) -> platform::Component* {
        return &RatePanel::Build(u, n);
    });
    ui.RegisterPanel("PrivacyPanel", [](UIManager& u, platform::Node& n) -> platform::Component* {
        return &PrivacyPanel::Build(u, n);
    });
}

}  // namespace tt::ui
