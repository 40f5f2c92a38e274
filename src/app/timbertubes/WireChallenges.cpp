// Start-up wiring of the challenge modes: their progress and settings, the two mode objects,
// the screen the home and out-of-time screens open, and the win's way to the victory screen.
#include <memory>

#include "ads/AdHooks.h"
#include "app/timbertubes/GameWiring.h"
#include "economy/DataCoinManager.h"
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

// The seam to the challenge victory screen: until VictoryModeChallengePanel is built, a
// challenge win pays its reward here and goes back to the challenge screen, the way that
// screen's claim will; the campaign's and the daily entries go to the game's victory flow.
class ChallengeVictoryStandIn : public modes::VictoryFlow {
public:
    ChallengeVictoryStandIn(modes::VictoryFlow& flow, modes::ModeTable& table,
                            economy::DataCoinManager& wallet, modes::ChallengeData& challenges,
                            ui::ScreenServices& services)
        : flow(flow), table(table), wallet(wallet), challenges(challenges), services(services) {}

    ui::UIManager* ui = nullptr;

    void ActiveVictoryPanel(int playedLevel, std::function<void()> close) override {
        flow.ActiveVictoryPanel(playedLevel, std::move(close));
    }
    void ActiveVictoryDailyChallengePanel(std::function<void()> close) override {
        flow.ActiveVictoryDailyChallengePanel(std::move(close));
    }
    void ActiveVictoryModeChallengePanel(std::function<void()> close) override {
        wallet.AddCoinCountUp(challenges.Reward(), core::EarnSourceFrom::Win);
        table.GetCurrentMode().ClearLevel();
        if (ui) {
            ui->ActiveGameplayPanel(false);
            ui->ActiveHomePanel(true);
            ui->ActiveChallengeModePanel(true);
        }
        // A challenge win always asks for the interstitial.
        if (services.interstitial) {
            services.interstitial->ShowInterstitial("victory", std::move(close));
        } else if (close) {
            close();
        }
    }

private:
    modes::VictoryFlow& flow;
    modes::ModeTable& table;
    economy::DataCoinManager& wallet;
    modes::ChallengeData& challenges;
    ui::ScreenServices& services;
};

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
    auto& victory = wiring.Keep<ChallengeVictoryStandIn>(*wiring.victory, wiring.table,
                                                         wiring.wallet, challenges,
                                                         wiring.services);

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
    wiring.onScreens.push_back([&victory, kept](ui::UIManager& ui) {
        victory.ui = &ui;
        ui.services().Provide<ui::UnlockChallengePrompt>(&kept->Keep<UnlockPrompt>(ui));
        // Giving a level up on time-out, and the home screen's challenge button, land here.
        ui.services().openChallengeModeScreen = [&ui] {
            ui.ActiveHomePanel(true);
            ui.ActiveChallengeModePanel(true);
        };
    });
}

}  // namespace tt::app
