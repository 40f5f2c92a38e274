// Start-up wiring of the game's own comforts: the level kept across a quit or a crash.
#include "app/timbertubes/GameWiring.h"

#include <optional>

#include "modes/ResumeStore.h"
#include "platform/foundation/store/CheckedStore.h"
#include "play/view/GameSession.h"
#include "ui/GameplayPanel.h"
#include "ui/UIManager.h"

namespace tt::app {

void WireBeyond(GameWiring& wiring) {
    // The game saves through the checked store; only it can gather a move's writes.
    auto* checked = dynamic_cast<platform::CheckedStore*>(&wiring.store);
    if (checked == nullptr) return;
    auto& resume = wiring.Keep<modes::ResumeStore>(*checked, wiring.session.manager(), wiring.table);
    wiring.services.Provide<modes::ResumeStore>(&resume);
    bool startedFresh = false;
    wiring.services.resumeLevel = [&resume, startedFresh]() mutable {
        return resume.Resume(&startedFresh) || startedFresh;
    };
    wiring.services.resumed = [&resume] { resume.AfterScreens(); };
    wiring.onScreens.push_back([&resume](ui::UIManager& ui) {
        resume.SetClock(modes::ResumeStore::Clock{
            [&ui]() -> std::optional<int> {
                ui::GameplayPanel* panel = ui.GameplayPanelUI();
                if (!panel || !panel->timeCountDown || !panel->timeCountDown->isRunning())
                    return std::nullopt;
                return panel->timeCountDown->remaining();
            },
            [&ui](int seconds) {
                ui::GameplayPanel* panel = ui.GameplayPanelUI();
                if (panel && panel->timeCountDown && panel->timeCountDown->isRunning())
                    panel->timeCountDown->SetTime(seconds);
            }});
        resume.SetDrainRearm([&ui] {
            if (ui::GameplayPanel* panel = ui.GameplayPanelUI())
                panel->PressPowerUp(play::TypeBuff::Drain);
        });
    });
}

}  // namespace tt::app
