// Start-up wiring of the challenge modes: their progress and settings, the two mode objects,
// the screen the home and out-of-time screens open, and the win's way to the victory screen.
#include <memory>

#include "app/timbertubes/GameWiring.h"
#include "economy/DataCoinManager.h"
#include "ads/AdHooks.h"
#include "economy/DataManager.h"
#include "modes/ChallengeData.h"
#include "modes/ChallengeModes.h"
#include "modes/ModeTable.h"
#include "play/PlayAnalytics.h"
#include "ui/ChallengeModePanel.h"
#include "ui/UIManager.h"

namespace tt::app {

namespace {

// The challenge win as the player sees it. Until the challenge victory screen lands it pays the
// reward itself and goes back to the challenge screen, the way that screen's claim will.
class ChallengeVictoryEntry : public modes::ChallengeVictoryFlow {
public:
    ChallengeVictoryEntry(modes::ModeTable& table, economy::DataCoinManager& wallet,
                          modes::ChallengeData& challenges)
        : table(table), wallet(wallet), challenges(challenges) {}

    ui::UIManager* ui = nullptr;

    void ActiveVictoryModeChallengePanel(std::function<void()> close) override {
        wallet.AddCoinCountUp(challenges.Reward(), core::EarnSourceFrom::Win);
        table.GetCurrentMode().ClearLevel();
        if (ui) {
            ui->ActiveGameplayPanel(false);
            ui->ActiveHomePanel(true);
            ui->ActiveChallengeModePanel(true);
        }
        if (close) close();
    }

private:
    modes::ModeTable& table;
    economy::DataCoinManager& wallet;
    modes::ChallengeData& challenges;
};

}  // namespace

void WireChallenges(GameWiring& wiring) {
    auto& challenges = wiring.Keep<modes::ChallengeData>(wiring.store, wiring.data);
    challenges.SetModeTable(&wiring.table);
    wiring.services.Provide<modes::ChallengeData>(&challenges);
    auto& victory = wiring.Keep<ChallengeVictoryEntry>(wiring.table, wiring.wallet, challenges);

    play::PlayAnalytics& analytics = wiring.analytics;
    const modes::LevelTextSource& texts = wiring.texts;
    ui::ScreenServices& services = wiring.services;
    // The challenge win always asks for the "Win" interstitial (shown only when one is due).
    const modes::ChallengeMode::Interstitial interstitial = [&services](std::function<void()> then) {
        if (services.interstitial) {
            services.interstitial->ShowInterstitial("Win", std::move(then));
        } else if (then) {
            then();
        }
    };
    wiring.table.Register(modes::Mode::ChallenegeNormal,
                          [&, interstitial]() -> std::unique_ptr<modes::GameMode> {
                              return std::make_unique<modes::NormalChallengeMode>(
                                  analytics, texts, challenges, victory, interstitial);
                          });
    wiring.table.Register(modes::Mode::ChallenegeHard,
                          [&, interstitial]() -> std::unique_ptr<modes::GameMode> {
                              return std::make_unique<modes::HardChallengeMode>(
                                  analytics, texts, challenges, victory, interstitial);
                          });

    wiring.onScreens.push_back([&victory](ui::UIManager& ui) {
        victory.ui = &ui;
        // Giving a level up on time-out, and the home screen's challenge button, land here.
        ui.services().openChallengeModeScreen = [&ui] {
            ui.ActiveHomePanel(true);
            ui.ActiveChallengeModePanel(true);
        };
    });
}

}  // namespace tt::app
