// Start-up wiring of the challenge modes: their progress and settings, the two mode objects,
// the screen the home and out-of-time screens open, and the victory screen's unlock prompt.
#include <memory>

#include "app/timbertubes/GameWiring.h"
#include "modes/ChallengeData.h"
#include "modes/ChallengeModes.h"
#include "modes/ModeTable.h"
#include "modes/VictoryFlow.h"
#include "play/PlayAnalytics.h"
#include "ui/UIManager.h"
#include "ui/UnlockModeChallengePanel.h"
#include "ui/VictoryPanel.h"

namespace tt::app {

namespace {

// The victory screen's challenge-unlock prompt is the announcement pop-up: its No thanks
// continues the victory flow.
class UnlockPrompt : public ui::UnlockChallengePrompt {
public:
    explicit UnlockPrompt(ui::UIManager& ui) : ui(ui) {}
    void OpenUnlockChallenge(std::function<void()> onDecline) override {
        ui.ActiveUnlockChallenge();
        if (ui::UnlockModeChallengePanel* popup = ui.UnlockModeChallengePanelUI()) {
            popup->callbackNoThank = std::move(onDecline);
        } else if (onDecline) {
            onDecline();
        }
    }

private:
    ui::UIManager& ui;
};

}  // namespace

void WireChallenges(GameWiring& wiring) {
    auto& challenges = wiring.Keep<modes::ChallengeData>(wiring.store, wiring.data);
    challenges.SetModeTable(&wiring.table);
    wiring.services.Provide<modes::ChallengeData>(&challenges);
    if (!wiring.victory) return;
    // A challenge win goes to the challenge victory screen (its claim pays the reward).
    modes::VictoryFlow& victory = *wiring.victory;

    play::PlayAnalytics& analytics = wiring.analytics;
    const modes::LevelTextSource& texts = wiring.texts;
    wiring.table.Register(modes::Mode::ChallenegeNormal,
                          [&]() -> std::unique_ptr<modes::GameMode> {
                              return std::make_unique<modes::NormalChallengeMode>(
                                  analytics, texts, challenges, victory);
                          });
    wiring.table.Register(modes::Mode::ChallenegeHard, [&]() -> std::unique_ptr<modes::GameMode> {
        return std::make_unique<modes::HardChallengeMode>(analytics, texts, challenges, victory);
    });

    GameWiring* kept = &wiring;
    wiring.onScreens.push_back([kept](ui::UIManager& ui) {
        ui.services().Provide<ui::UnlockChallengePrompt>(&kept->Keep<UnlockPrompt>(ui));
        // Giving a level up on time-out, and the home screen's challenge button, land here.
        ui.services().openChallengeModeScreen = [&ui] {
            ui.ActiveHomePanel(true);
            ui.ActiveChallengeModePanel(true);
        };
    });
}

}  // namespace tt::app
