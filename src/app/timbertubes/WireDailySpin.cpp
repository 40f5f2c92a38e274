// Start-up wiring of the daily challenge and the lucky spin.
#include "ads/AdHooks.h"
#include "app/timbertubes/GameWiring.h"
#include "economy/SpinDataManager.h"
#include "modes/DailyChallengeData.h"
#include "modes/DailyChallengeMode.h"
#include "modes/LevelTextSource.h"
#include "modes/ModeTable.h"
#include "modes/VictoryFlow.h"
#include "play/PlayAnalytics.h"
#include "ui/DailyChallengeServices.h"

namespace tt::app {

// Each daily win looks for its victory screen at the moment it happens, so most of the state here
// is captured by reference and read late. The objects made with Keep must therefore outlive this
// call, since the mode factory, the hooks and the screen services go on using them after it
// returns.
void WireDailySpin(GameWiring& w) {
    auto& daily = w.Keep<modes::DailyChallengeData>(w.store);
    auto& spin = w.Keep<economy::SpinDataManager>(w.store, w.resources);
    // A kept slot rather than a local, because the callbacks below hold a reference to it. It is
    // null until the screens exist and the last callback here fills it.
    auto& screens = w.Keep<ui::UIManager*>(nullptr);
    w.table.SetDailyChallengeData(&daily);
    modes::ModeTable& table = w.table;
    play::PlayAnalytics& analytics = w.analytics;
    const modes::LevelTextSource& texts = w.texts;
    modes::VictoryFlowRelay* victory = w.victory;
    ui::ScreenServices* shared = &w.services;  // read when a win shows: later wiring may set ads
    table.Register(modes::Mode::DailyChallenege, [&analytics, &texts, &daily, &screens, victory,
                                                  shared] {
        modes::DailyHooks hooks;
        hooks.activeVictory = [&screens, victory, shared](std::function<void()> close) {
            // Three routes, tried in order. If the screens exist but the daily victory screen is
            // not built yet, it is opened here with the ad placed on its close. Otherwise the
            // relay takes the win. With neither, close runs directly so that the flow still
            // continues.
            if (screens && !ui::DailyVictoryScreenBuilt(*screens)) {
                ads::InterstitialAds* interstitial = shared->interstitial;
                ui::OpenDailyVictory(*screens, [interstitial, close = std::move(close)] {
                    if (interstitial) {
                        interstitial->ShowInterstitial("victory", close);
                    } else if (close) {
                        close();
                    }
                });
            } else if (victory) {
                // No ad is requested on this route: ScreenVictoryFlow, the relay's target, wraps
                // close in the interstitial itself, and a second request here would double it.
                victory->ActiveVictoryDailyChallengePanel(std::move(close));
            } else if (close) {
                close();
            }
        };
        return std::make_unique<modes::DailyChallengeMode>(analytics, daily, texts,
                                                           std::move(hooks));
    });
    auto& services = w.Keep<ui::DailyChallengeServices>();
    services.data = &daily;
    services.spin = &spin;
    services.resources = &w.resources;
    services.playDailyChallenge = [&table] { return table.PlayDailyChallenge(); };
    w.services.Provide(&services);
    w.onScreens.push_back([&screens](ui::UIManager& ui) { screens = &ui; });
}

}  // namespace tt::app
