// The lucky spin and the daily challenge calendar, tutorial and collection.
#include "platform/engine/scene/Node.h"
#include "ui/DailyChallengeCollectionPanel.h"
#include "ui/DailyChallengePanel.h"
#include "ui/DailyChallengeServices.h"
#include "ui/GameplayPanel.h"
#include "ui/PlaceholderPanel.h"
#include "ui/FeatureScreens.h"
#include "ui/SpinPanel.h"
#include "ui/TutorialDailyChallengePanel.h"
#include "ui/UIManager.h"
#include "ui/WinEffectPanel.h"

namespace tt::ui {

void RegisterDailySpinPanels(UIManager& ui) {
    ui.RegisterPanel("SpinPanel", [](UIManager& u, platform::Node& n) -> platform::Component* {
        return &SpinPanel::Build(u, n);
    });
    ui.RegisterPanel("DailyChallengePanel",
                     [](UIManager& u, platform::Node& n) -> platform::Component* {
                         return &DailyChallengePanel::Build(u, n);
                     });
    ui.RegisterPanel("TutorialDailyChallengePanel",
                     [](UIManager& u, platform::Node& n) -> platform::Component* {
                         return &TutorialDailyChallengePanel::Build(u, n);
                     });
    ui.RegisterPanel("DailyChallengeCollectionPanel",
                     [](UIManager& u, platform::Node& n) -> platform::Component* {
                         return &DailyChallengeCollectionPanel::Build(u, n);
                     });
}

bool DailyVictoryScreenBuilt(UIManager& ui) {
    return dynamic_cast<PlaceholderPanel*>(ui.GetPanel("VictoryDailyChallengePanel")) == nullptr;
}

void OpenDailyVictory(UIManager& ui, std::function<void()> close) {
    // The daily victory screen's claim leads to the calendar; while that screen is still a
    // placeholder, the win effect leads there straight away.
    if (GameplayPanel* gameplay = ui.GameplayPanelUI()) gameplay->UnActiveUIToWin();
    auto open = [&ui, close = std::move(close)] {
        ui.ActiveGameplayPanel(false);
        ui.ActiveDailyChallengePanel(true);
        if (close) close();
    };
    if (WinEffectPanel* effect = ui.WinEffectPanelUI()) {
        effect->Active(std::move(open));
    } else {
        open();
    }
}

}  // namespace tt::ui
