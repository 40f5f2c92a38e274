// The lucky spin and the daily challenge calendar, tutorial and collection.
#include "platform/engine/scene/Node.h"
#include "ui/DailyChallengeCollectionPanel.h"
#include "ui/DailyChallengePanel.h"
#include "ui/DailyChallengeServices.h"
#include "ui/GameplayPanel.h"
#include "ui/FeatureScreens.h"
#include "ui/SpinPanel.h"
#include "ui/TutorialDailyChallengePanel.h"
#include "ui/UIManager.h"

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

void OpenDailyVictory(UIManager& ui, std::function<void()> close) {
    // The daily victory screen's claim leads to the calendar; until that screen is in the
    // game, the win goes to the calendar straight away.
    if (GameplayPanel* gameplay = ui.GameplayPanelUI()) gameplay->UnActiveUIToWin();
    ui.ActiveGameplayPanel(false);
    ui.ActiveDailyChallengePanel(true);
    if (close) close();
}

}  // namespace tt::ui
