// The lucky spin and the daily challenge calendar, tutorial and collection.
#include "platform/engine/scene/Node.h"
#include "ui/DailyChallengeCollectionPanel.h"
#include "ui/DailyChallengePanel.h"
#include "economy/DataManager.h"
#include "modes/DailyChallengeData.h"
#include "ui/DailyChallengeServices.h"
#include "ui/ScreenServices.h"
#include "ui/GameplayPanel.h"
#include "ui/PlaceholderPanel.h"
#include "ui/FeatureScreens.h"
#include "ui/SpinPanel.h"
#include "ui/TutorialDailyChallengePanel.h"
#include "ui/UIManager.h"
#include "ui/WinEffectPanel.h"

namespace tt::ui {

// The lambdas capture nothing and get the manager and node as arguments. The written return type
// is needed because each would otherwise return a pointer to its own panel class.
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

bool PressDailyButton(UIManager& ui) {
    ScreenServices& s = ui.services();
    DailyChallengeServices* daily = s.Find<DailyChallengeServices>();
    if (!daily || !daily->data) return false;
    // With no data the needed level is 0, and with no levelUnlock the reached level counts as 1.
    // Reaching the needed level exactly is enough.
    const int needed = s.data ? s.data->LEVEL_UNLOCK_DAILY_CHALLENGE() : 0;
    const int reached = s.levelUnlock ? s.levelUnlock() : 1;
    if (reached < needed) {
        ui.ShowNoti("unlock_level_x", std::to_string(needed));
        return false;
    }
    modes::DailyChallengeData& data = *daily->data;
    if (!data.IsFinishTutDailyChallenege() || data.CheckDayNowComplete()) {
        // Three times -1 stands for no day in play; it is set before the calendar opens, so no
        // earlier day carries over into it.
        data.SetDayPlay(-1, -1, -1);
        ui.ActiveHomePanel(false);
        ui.ActiveDailyChallengePanel(true);
        return true;
    }
    // Must come before playDailyChallenge, which sets up the level for the day in play.
    data.SetDayNowPlay();
    if (s.data) s.data->numberRestartCache = 0;
    // An unset function counts as a failure too. The day set above is then cleared again, and the
    // home screen, not hidden yet, stays up.
    if (!daily->playDailyChallenge || !daily->playDailyChallenge()) {
        data.SetDayPlay(-1, -1, -1);
        ui.ShowNoti("level_unavailable");
        return false;
    }
    ui.ActiveGameplayPanel(true);
    ui.ActiveHomePanel(false);
    return true;
}

bool DailyVictoryScreenBuilt(UIManager& ui) {
    // Tests the panel's type, not its state: true whenever the cast gives null, which a null panel
    // does as well.
    return dynamic_cast<PlaceholderPanel*>(ui.GetPanel("VictoryDailyChallengePanel")) == nullptr;
}

void OpenDailyVictory(UIManager& ui, std::function<void()> close) {
    // The daily victory screen's claim leads to the calendar; while that screen is still a
    // placeholder, the win effect leads there straight away.
    if (GameplayPanel* gameplay = ui.GameplayPanelUI()) gameplay->UnActiveUIToWin();
    // The effect may run this after the function has returned, so close is moved in, while ui is
    // held by reference and must still exist then.
    auto open = [&ui, close = std::move(close)] {
        ui.ActiveGameplayPanel(false);
        ui.ActiveDailyChallengePanel(true);
        // Calling an empty std::function throws, so close may be left unset.
        if (close) close();
    };
    if (WinEffectPanel* effect = ui.WinEffectPanelUI()) {
        effect->Active(std::move(open));
    } else {
        // With no effect panel the calendar opens, and close runs, before this function returns.
        open();
    }
}

}  // namespace tt::ui
