// Start-up wiring of the daily challenge and the lucky spin.
#include "ads/AdHooks.h"
#include "app/timbertubes/GameWiring.h"
#include "economy/SpinDataManager.h"
#include "modes/DailyChallengeData.h"
#include "modes/DailyChallengeMode.h"
#include "modes/LevelTextSource.h"
#include "modes/ModeTable.h"
#include "play/PlayAnalytics.h"
#include "ui/DailyChallengeServices.h"

namespace tt::app {

void WireDailySpin(GameWiring& w) {
    auto& daily = w.Keep<modes::DailyChallengeData>(w.store);
    auto& spin = w.Keep<economy::SpinDataManager>(w.store, w.resources);
    auto& screens = w.Keep<ui::UIManager*>(nullptr);
    w.table.SetDailyChallengeData(&daily);
    modes::ModeTable& table = w.table;
    play::PlayAnalytics& analytics = w.analytics;
    const modes::LevelTextSource& texts = w.texts;
    ui::ScreenServices* shared = &w.services;  // read when a win shows: later wiring may set ads
    table.Register(modes::Mode::DailyChallenege, [&analytics, &texts, &daily, &screens, shared] {
        modes::DailyHooks hooks;
        hooks.activeVictory = [&screens](std::function<void()> close) {
            if (screens) {
                ui::OpenDailyVictory(*screens, std::move(close));
            } else if (close) {
                close();
            }
        };
        hooks.showFullBannerWin = [shared](std::function<void()> next) {
            ads::InterstitialAds* interstitial = shared->interstitial;
            if (interstitial) {
                interstitial->ShowInterstitial("daily_win", std::move(next));
            } else if (next) {
                next();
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
