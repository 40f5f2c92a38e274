// Start-up wiring of the ads: the local ad service and its overlays, the mediation adapter, the
// placement policy behind the screens' ad hooks, and app-open ads.
#include <nlohmann/json.hpp>

#include "ads/AdsHost.h"
#include "ads/AdsManager.h"
#include "ads/AppOpenAdManager.h"
#include "ads/MediationAds.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/TesselTracking.h"
#include "app/timbertubes/GameServices.h"
#include "app/timbertubes/GameWiring.h"
#include "economy/AppOpenPauseFlag.h"
#include "economy/DataManager.h"
#include "modes/LevelUnlock.h"
#include "platform/engine/adservice/LocalAdService.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Time.h"
#include "platform/foundation/log/Log.h"
#include "platform/foundation/time/WallClock.h"
#include "ui/PauseOwners.h"
#include "ui/PrivacyPanel.h"
#include "ui/UIManager.h"

namespace tt::app {

namespace {

// The ads' events through the analytics and warehouse facades' own operations.
class GameAdsReporting final : public ads::AdsReporting {
public:
    // Without studio services both pointers stay null. The event and tracking calls then do
    // nothing, so the ads can run with no analytics behind them.
    explicit GameAdsReporting(GameServices* studio)
        : events(studio ? &studio->analyticsManager() : nullptr),
          tracking(studio ? &studio->tesselTracking() : nullptr) {}

    void LogShowInterSuccess(int level) override {
        if (events) events->LogShowInterSuccess(level);
    }
    void LogShowInterFail(int level) override {
        if (events) events->LogShowInterFail(level);
    }
    void LogShowReward(int level, const std::string& purpose) override {
        if (events) events->LogShowReward(level, purpose);
    }
    void LogShowRewardSuccess(int level, const std::string& purpose) override {
        if (events) events->LogShowRewardSuccess(level, purpose);
    }
    void LogShowRewardFail(int level, const std::string& purpose) override {
        if (events) events->LogShowRewardFail(level, purpose);
    }
    void LogEarnReward(int level, const std::string& purpose) override {
        if (events) events->LogEarnReward(level, purpose);
    }
    void LogShowOpenAds(int level) override {
        if (events) events->LogShowOpenAds(level);
    }
    void LogTrackGDPR(bool agreed) override {
        if (events) events->LogTrackGDPR(agreed);
    }
    // The ordered JSON type keeps the parameters in the order written here, where the plain type
    // would sort them by key.
    void LogAdImpression(const platform::AdImpression& impression) override {
        if (!events) return;
        events->LogEvent("ad_impression", nlohmann::ordered_json{
                                              {"ad_platform", "TimberHouseAds Mediation"},
                                              {"ad_source", impression.adNetwork},
                                              {"ad_unit_name", impression.adUnit},
                                              {"ad_format", impression.instanceName},
                                              {"currency", "USD"},
                                              {"value", impression.revenue},
                                          });
    }
    void SendAttribution(const std::string& name) override {
        if (events) events->SendAttribution(name);
    }
    // Needs neither facade, so it writes its line even when there are no studio services. Six
    // decimals keep small amounts visible: 0.0012 prints as 0.001200.
    void ReportAdRevenue(const platform::AdImpression& impression) override {
        // The attribution service's revenue report has no stand-in yet: the log shows it.
        platform::log().info(
            "Attribution ad revenue: network {}, mediation TimberHouseAds, {:.6f} USD, country {}, "
            "ad_unit {}, ad_type {}, placement {}",
            impression.adNetwork, impression.revenue, impression.country, impression.adUnit,
            impression.instanceName, impression.placement);
    }
    // This call and the next go to the tracking facade, so they depend on its pointer and not on
    // the events one.
    void LogAdsInter(int level, const std::string& where) override {
        if (tracking) tracking->LogAdsInter(level, where);
    }
    void LogAdsReward(int level, const std::string& purpose) override {
        if (tracking) tracking->LogAdsReward(level, purpose);
    }

private:
    // Neither is owned; the studio services must outlive the calls made through this object.
    analytics::AnalyticsManager* events;
    analytics::TesselTracking* tracking;
};

// The store link's way to tell the app-open ads that the coming return is the game's own.
class StoreLinkPause final : public economy::AppOpenPauseFlag {
public:
    // Forwards to a static function, so the link code can depend on the small economy interface
    // and needs no ad manager instance.
    void MarkPauseByMediation() override { ads::AppOpenAdManager::MarkPauseByMediation(); }
};

}  // namespace

// Builds the ad objects from the bottom up: service, reporting, mediation, policy, app-open ads.
// Each takes references to earlier ones, so the order is fixed. Hooks that need the screens are
// filled in by the step queued at the end, since no screen exists yet.
void WireAds(GameWiring& w) {
    platform::Application& app = w.app;
    platform::Scene& scene = app.scene();
    auto& service = platform::LocalAdService::Create(scene, &app.target().textures(), &w.store);
    // Read on each call, so a change of the safe area is picked up without wiring again.
    service.bottomEdge = [&app] { return static_cast<float>(app.options().safeArea.bottom); };

    // Kept in the wiring because the three ad objects below hold on to it after this function
    // returns.
    auto& reporting = w.Keep<GameAdsReporting>(w.studio);
    economy::DataManager& data = w.data;
    modes::LevelUnlock& unlock = w.unlock;
    // The consent question cannot be asked yet; its hook is assigned once the screens exist. The
    // last hook marks a pause as caused by mediation, using the same static call as the store
    // link.
    auto& mediation = w.Keep<ads::MediationAds>(
        service, w.store, reporting,
        ads::MediationAds::Hooks{[&data] { return data.levelPlay(); }, {},
                                 [] { ads::AppOpenAdManager::MarkPauseByMediation(); }});
    // The policy's clock counts from the app's start, so its readings cannot be compared between
    // launches. Two level sources are passed: the unlocked level first, then the level being
    // played. Swapping them would still compile, as both give a number.
    auto& policy = w.Keep<ads::AdsManager>(
        w.store, mediation, reporting,
        ads::AdsManager::Hooks{[&scene] { return scene.time().realtimeSinceStartup(); },
                               [&unlock] { return unlock.get(); },
                               [&data] { return data.levelPlay(); },
                               {}});
    // Uses the wall clock, unlike the policy, so its readings do not restart with the app. It
    // comes after the policy because its last hook hides the banner through it.
    auto& appOpen = w.Keep<ads::AppOpenAdManager>(
        service, w.store, reporting,
        ads::AppOpenAdManager::Hooks{[] { return platform::WallClock::Now(); },
                                     [&unlock] { return unlock.get(); },
                                     [&policy] { policy.HideBanner(); }});
    // The flag is static, so a value left by an earlier run in the same process would carry over.
    // Clearing it starts this run with no pause marked.
    ads::AppOpenAdManager::isJustPauseByMediation = false;

    // One object stands behind all three ad hooks, so interstitials, banners and videos share its
    // state. These have to be set here and not in the screens step, because the services are
    // copied before that step runs.
    w.services.interstitial = &policy;
    w.services.banner = &policy;
    w.services.video = &policy;
    // Registered under the type in angle brackets, which is the type a screen must use to look it
    // up. The store link's flag below is therefore found as AppOpenPauseFlag, not as
    // StoreLinkPause.
    w.services.Provide<ads::AdsManager>(&policy);
    w.services.Provide<ads::AppOpenAdManager>(&appOpen);
    w.services.Provide<economy::AppOpenPauseFlag>(&w.Keep<StoreLinkPause>());
    // The privacy panel's answers: the consent event, and a choice made later in the settings.
    auto& consent = w.Keep<ui::ConsentHooks>();
    // The two hooks are separate: this one reports the answer as an event and the next one passes
    // the choice to mediation. Setting one does not trigger the other here.
    consent.LogTrackGDPR = [&reporting](bool agreed) { reporting.LogTrackGDPR(agreed); };
    consent.SetConsent = [&mediation](bool agreed) { mediation.SetConsent(agreed); };
    w.services.Provide<ui::ConsentHooks>(&consent);

    // The host sits on the ad service's own node and gets the app-open manager as a pointer. The
    // queued step below refers to the host, so that node must still exist when the step runs.
    auto& host = service.node().addComponent<ads::AdsHost>(service, mediation, policy, &appOpen);
    // Passes the banner's height on to the app as space reserved at the bottom.
    host.bannerPixels = [&app](int pixels) { app.setBottomReserve(pixels); };
    // The ads need the screens: the privacy panel asks, the notices tell.
    w.onScreens.push_back([&](ui::UIManager& ui) {
        // The privacy panel asks; it logs the answer through the consent hooks below.
        mediation.hooks.askConsent = [&ui](std::function<void()> agree,
                                           std::function<void()> decline) {
            // Both answers are moved on to the panel, so this hook keeps no copy of either
            // callback.
            ui.ActivePrivacyPanel(std::move(agree), std::move(decline));
        };
        // The key is a view and is used within the call, so its text need not live longer than
        // that.
        policy.hooks.showNoti = [&ui](std::string_view key) { ui.ShowNoti(key); };
        // Without pause owners the host's pause hook stays unset.
        if (ui::PauseOwners* pause = ui.services().pause) {
            // The host's address serves as the owner in both calls, so a release matches the hold
            // made by the ads and leaves holds by other owners alone.
            host.holdPause = [pause, owner = &host](bool held) {
                if (held) {
                    pause->Hold(owner, true);
                } else {
                    pause->Release(owner);
                }
            };
        }
        // On the first frame, once the screens have opened theirs.
        host.onFirstFrame = [&mediation, &appOpen] {
            // The consent check is called before the app-open ads start. Keep this order, so that
            // a first launch reaches the consent question first.
            mediation.CheckConsent();
            appOpen.Start();
        };
    });
}

}  // namespace tt::app
