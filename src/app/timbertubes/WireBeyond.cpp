// Start-up wiring of the game's own comforts: the level kept across a quit or a crash, the
// colour-blind symbols, reduced motion, Esc on a desktop and the par on the victory screens.
#include "app/timbertubes/GameWiring.h"

#include <optional>

#include "modes/ChallengeModes.h"
#include "modes/ParTable.h"
#include "modes/ResumeStore.h"
#include "platform/foundation/store/CheckedStore.h"
#include "play/view/GameSession.h"
#include "ui/Comfort.h"
#include "ui/EscapeKey.h"
#include "ui/GameplayPanel.h"
#include "ui/ParLabel.h"
#include "ui/SettingsPanel.h"
#include "ui/UIManager.h"

namespace tt::app {

void WireBeyond(GameWiring& wiring) {
    platform::KeyValueStore& store = wiring.store;
    play::GameSession& session = wiring.session;

    auto& comfort = wiring.Keep<ui::Comfort>();
    comfort.colourSymbols = store.getInt(ui::kColourSymbolsKey, 0) != 0;
    comfort.reduceMotion = store.getInt(ui::kReduceMotionKey, 0) != 0;
    comfort.showPar = store.getInt(ui::kShowParKey, 1) != 0;
    session.board().SetColourSymbols(comfort.colourSymbols);
    session.board().SetReduceMotion(comfort.reduceMotion);
    auto& pars = wiring.Keep<modes::ParTable>(wiring.resources);
    // A challenge level plays a text picked from a remote range (or a fallback): the par is
    // that text's, and none when the level in play is not the one asked about.
    pars.SetChallengeFileOf([&table = wiring.table](modes::Mode, int level) {
        const auto* challenge =
            dynamic_cast<const modes::ChallengeMode*>(&table.GetCurrentMode());
        return challenge && challenge->GetLevel() == level ? challenge->PlayedFile() : 0;
    });
    comfort.parLine = [&comfort, &pars, &wiring]() -> std::optional<std::string> {
        if (!comfort.showPar) return std::nullopt;
        // A skipped level was not played to its end: there are no moves to set against par.
        if (!wiring.session.manager().IsSolved()) return std::nullopt;
        const std::optional<int> par = pars.ForLevel(wiring.table.GetCurrentMode());
        if (!par) return std::nullopt;
        const int moves = static_cast<int>(wiring.session.manager().history().size());
        return modes::ParLine(wiring.localize.LocalizeByKey("par_moves"),
                              wiring.localize.LocalizeByKey("par_best"), moves, *par);
    };
    wiring.services.Provide<ui::Comfort>(&comfort);

    // The game saves through the checked store; only it can gather a move's writes.
    auto* checked = dynamic_cast<platform::CheckedStore*>(&store);
    modes::ResumeStore* resume = nullptr;
    if (checked != nullptr) {
        resume = &wiring.Keep<modes::ResumeStore>(*checked, session.manager(), wiring.table);
        wiring.services.Provide<modes::ResumeStore>(resume);
        bool startedFresh = false;
        wiring.services.resumeLevel = [resume, startedFresh]() mutable {
            return resume->Resume(&startedFresh) || startedFresh;
        };
        wiring.services.resumed = [resume] { resume->AfterScreens(); };
    }
    wiring.onScreens.push_back([resume, &comfort, &store, &session](ui::UIManager& ui) {
        ui::EscapeKey::Attach(ui);
        // The four switches of the settings screen, under its own. Added when the screen is
        // built (on first opening it), so that start-up does not draw a screen nobody sees.
        ui.WhenBuilt("SettingsPanel", [resume, &comfort, &store, &session](platform::Component& panel) {
            auto* settings = dynamic_cast<ui::SettingsPanel*>(&panel);
            if (settings == nullptr) return;
            if (resume) {
                settings->AddSwitchRow(
                    "Resume", "setting_resume", [resume] { return resume->enabled(); },
                    [resume](bool on) { resume->SetEnabled(on); });
            }
            settings->AddSwitchRow(
                "ColourSymbols", "setting_symbols", [&comfort] { return comfort.colourSymbols; },
                [&comfort, &store, &session](bool on) {
                    store.setInt(ui::kColourSymbolsKey, on ? 1 : 0);
                    comfort.colourSymbols = on;
                    session.board().SetColourSymbols(on);
                });
            settings->AddSwitchRow(
                "ReduceMotion", "setting_reduce_motion", [&comfort] { return comfort.reduceMotion; },
                [&comfort, &store, &session](bool on) {
                    store.setInt(ui::kReduceMotionKey, on ? 1 : 0);
                    comfort.reduceMotion = on;
                    session.board().SetReduceMotion(on);
                });
            settings->AddSwitchRow(
                "Par", "setting_par", [&comfort] { return comfort.showPar; },
                [&comfort, &store](bool on) {
                    store.setInt(ui::kShowParKey, on ? 1 : 0);
                    comfort.showPar = on;
                });
        });
        for (const char* victory :
             {"VictoryPanel", "VictoryDailyChallengePanel", "VictoryModeChallengePanel"})
            ui.WhenBuilt(victory, [&ui, &comfort, victory](platform::Component&) {
                ui::ParLabel::Attach(ui, victory, comfort);
            });
        if (resume == nullptr) return;
        resume->SetClock(modes::ResumeStore::Clock{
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
        resume->SetDrainRearm([&ui] {
            if (ui::GameplayPanel* panel = ui.GameplayPanelUI())
                panel->PressPowerUp(play::TypeBuff::Drain);
        });
    });
}

}  // namespace tt::app
