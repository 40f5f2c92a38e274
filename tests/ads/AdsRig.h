/*
 * Building a rig starts nothing: the consent check and the app-open start wait in the host's
 * first-frame callback, so a test can still change settings and hooks before its first step. The
 * managers share one store, one service and one report log, and their hooks read the rig's fields
 * at each call, so a later change to levelUnlock, clock or utc takes effect at once. Stepping
 * frames moves scene time but not utc, which a test advances itself.
 */
#pragma once

// The three ad managers over a real local ad service in a bare scene, stepped at the game's
// fixed 60 frames a second, with every report recorded by name.

#include <optional>
#include <string>
#include <vector>

#include "ads/AdsHost.h"
#include "ads/AdsManager.h"
#include "ads/AppOpenAdManager.h"
#include "ads/MediationAds.h"
#include "platform/engine/adservice/LocalAdService.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Time.h"
#include "platform/foundation/store/MemoryStore.h"
#include "support/FrameStep.h"

namespace tt::test {

// Most lines drop the level they are given; the two dwh lines keep it, as in "dwh inter 10 Win".
class RecordingReporting : public ads::AdsReporting {
public:
    void LogShowInterSuccess(int) override { log.push_back("Ads_Inter_Success"); }
    void LogShowInterFail(int) override { log.push_back("Ads_Inter_Fail"); }
    void LogShowReward(int, const std::string& p) override { log.push_back("Ads_Reward " + p); }
    void LogShowRewardSuccess(int, const std::string& p) override {
        log.push_back("Ads_Reward_Success " + p);
    }
    void LogShowRewardFail(int, const std::string& p) override {
        log.push_back("Ads_Reward_Fail " + p);
    }
    void LogEarnReward(int, const std::string& p) override { log.push_back("Ads_Reward_Earn " + p); }
    void LogShowOpenAds(int) override { log.push_back("Ads_Open"); }
    void LogAdImpression(const platform::AdImpression& i) override {
        log.push_back("ad_impression " + i.adUnit);
    }
    void SendAttribution(const std::string& name) override { log.push_back(name); }
    void LogAdsInter(int level, const std::string& where) override {
        log.push_back("dwh inter " + std::to_string(level) + " " + where);
    }
    void LogAdsReward(int level, const std::string& purpose) override {
        log.push_back("dwh reward " + std::to_string(level) + " " + purpose);
    }
    // Compares whole lines, so asking for "Ads_Reward" does not count "Ads_Reward X2Coin".
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : log) n += l == line ? 1 : 0;
        return n;
    }
    std::vector<std::string> log;
};

// The order of the members matters, as they are built in that order: scene and store before the
// service, mediation before the policy that uses it. The hooks capture this, so a rig must stay
// where it was built.
struct AdsRig {
    explicit AdsRig(bool consentStored = true) {
        // The flag is static and outlives a rig: left true by an earlier test, it would make this
        // rig's first return skip its app-open ad.
        ads::AppOpenAdManager::isJustPauseByMediation = false;
        if (consentStored) store.setInt(ads::MediationAds::kConsentKey, 1);
        // With loads of one second, a step of 1.5 s is enough for the first ads to be ready.
        store.setFloat(platform::AdStandInSettings::kLoadSecondsKey, 1.0f);
        host = &service.node().addComponent<ads::AdsHost>(service, mediation, policy, &appOpen);
        host->onFirstFrame = [this] {
            mediation.CheckConsent();
            appOpen.Start();
        };
    }
    // Frames of 1/60 s for this many seconds (rounded to whole frames).
    void step(double seconds) {
        // The added 0.5 keeps a product just under a whole number from losing a frame: 1.5 s gives
        // 90 frames.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) scene.frame(kStep);
    }
    double now() { return scene.time().realtimeSinceStartup(); }

    platform::Scene scene;
    platform::MemoryStore store;
    RecordingReporting reporting;
    int levelUnlock = 10;
    std::optional<double> clock;  // the policy's clock, when a test sets it by hand
    std::vector<std::string> notices;
    bool markedPause = false;
    platform::Instant utc = platform::Instant{} + std::chrono::hours(24 * 365 * 30);
    platform::LocalAdService& service = platform::LocalAdService::Create(scene, nullptr, &store);
    ads::MediationAds mediation{service, store, reporting,
                                ads::MediationAds::Hooks{
                                    [] { return 7; }, {}, [this] {
                                        markedPause = true;
                                        ads::AppOpenAdManager::MarkPauseByMediation();
                                    }}};
    ads::AdsManager policy{
        store, mediation, reporting,
        ads::AdsManager::Hooks{[this] { return clock ? *clock : now(); }, [this] { return levelUnlock; },
                               [] { return 7; },
                               [this](std::string_view key) { notices.emplace_back(key); }}};
    ads::AppOpenAdManager appOpen{
        service, store, reporting,
        ads::AppOpenAdManager::Hooks{[this] { return utc; }, [this] { return levelUnlock; },
                                     [this] { policy.HideBanner(); }}};
    ads::AdsHost* host = nullptr;
};

}  // namespace tt::test
