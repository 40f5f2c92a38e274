/*
 * Passes load and show requests to the ad service and turns the service's events into callbacks,
 * reports and retries. CheckConsent or SetConsent leads to InitMediation, which subscribes, starts
 * the service and requests the first banner and interstitial. The callbacks of a full-screen show
 * wait in members until a payout, close or failure event takes them out. A failed load only sets a
 * countdown; Update runs it down and loads again, so retries depend on Update being called.
 */
#include "ads/MediationAds.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/log/Log.h"
#include "platform/foundation/store/KeyValueStore.h"

namespace tt::ads {

using platform::AdFormat;
using platform::log;

MediationAds::MediationAds(platform::LocalAdService& service, platform::KeyValueStore& store,
                           AdsReporting& reporting, Hooks hooks)
    : hooks(std::move(hooks)), service(service), store(store), reporting(reporting) {}

float MediationAds::RetryDelay(int attempt) {
    // The delay doubles with each attempt: below the cap, attempt 3 gives 2^3 = 8 s. Past
    // kMaxRetryPower it stays at the longest delay, and a negative attempt counts as 0, which
    // gives 1 s.
    return std::pow(2.0f, static_cast<float>(std::clamp(attempt, 0, kMaxRetryPower)));
}

void MediationAds::CheckConsent() {
    // A stored refusal starts the mediation too, with consent false. Only a missing answer leads
    // to the prompt.
    if (store.has(kConsentKey)) {
        InitMediation(store.getInt(kConsentKey, 0) != 0);
        return;
    }
    if (consentAsked) return;
    if (!hooks.askConsent) {
        // No prompt to ask with (a run without screens): no ads until someone asks.
        log().info("MediationAds: no privacy prompt; the consent question waits");
        return;
    }
    // Set before the prompt opens, so a second call while it waits does not open another. Without
    // a prompt it stays unset, and a later call can still ask.
    consentAsked = true;
    // Only the first answer counts, whatever the prompt does afterwards.
    auto answered = std::make_shared<bool>(false);
    // The lambda is copied into both prompt callbacks and outlives this call. The shared pointer
    // gives the copies one flag, where a plain bool would let each of them answer once.
    auto answer = [this, answered](bool agreed) {
        if (*answered) return;
        *answered = true;
        store.setInt(kConsentKey, agreed ? 1 : 0);
        InitMediation(agreed);
    };
    hooks.askConsent([answer] { answer(true); }, [answer] { answer(false); });
}

void MediationAds::SetConsent(bool consent) {
    store.setInt(kConsentKey, consent ? 1 : 0);
    // InitMediation ignores calls after the start, so a changed answer must then go straight to
    // the service.
    if (mediationStarted) {
        service.SetConsent(consent);
    } else {
        InitMediation(consent);
    }
}

void MediationAds::InitMediation(bool consent) {
    if (mediationStarted) return;
    log().info("MediationAds: validating the integration (consent {})", consent);
    service.SetMetaData("is_child_directed", "false");
    const std::string appKey = store.getText(kAppKeyKey, kDefaultAppKey);
    // Subscribed before Init, so events raised during it arrive. A second try after a failed Init
    // assigns the same handlers again and does not add to them.
    subscribe();
    // A failed Init leaves mediationStarted false, so the next CheckConsent or SetConsent tries
    // again.
    if (!service.Init(appKey, consent)) return;
    mediationStarted = true;
    LoadBanner();
    LoadInterstitial();
    framesToRevenueModule = 2;
}

void MediationAds::subscribe() {
    platform::LocalAdService::Events& e = service.events;
    e.rewardedAvailability = [this](bool available) {
        log().info("MediationAds: rewarded video available {}", available);
        if (available) reporting.SendAttribution("af_rewarded_api_called");
    };
    e.loaded = [this](AdFormat format) {
        if (format == AdFormat::Interstitial) {
            interstitialRetryAttempt = 0;
            reporting.SendAttribution("af_inters_api_called");
        } else if (format == AdFormat::Banner) {
            bannerRetryAttempt = 0;
        }
    };
    e.loadFailed = [this](AdFormat format, int code, const std::string& description) {
        if (format == AdFormat::Interstitial) {
            log().info("MediationAds: interstitial load failed {} {}", code, description);
            // Counted before the delay is taken, so the first failure waits RetryDelay(1), not
            // RetryDelay(0). A successful load sets the count back to 0.
            ++interstitialRetryAttempt;
            interstitialRetryRoutine = RetryDelay(interstitialRetryAttempt);
        } else if (format == AdFormat::Banner) {
            log().info("MediationAds: banner load failed {} {}", code, description);
            ++bannerRetryAttempt;
            bannerRetryRoutine = RetryDelay(bannerRetryAttempt);
        }
    };
    e.opened = [this](AdFormat format) {
        if (format == AdFormat::Rewarded) {
            markPause();
            reporting.SendAttribution("af_rewarded_ad_displayed");
        } else if (format == AdFormat::Interstitial) {
            markPause();
            reporting.SendAttribution("af_inters_displayed");
        }
    };
    e.showFailed = [this](AdFormat format, int code, const std::string& description) {
        log().info("MediationAds: {} show failed {} {}", platform::nameOf(format), code,
                   description);
        if (format == AdFormat::Interstitial) interstitialGone();
        if (format == AdFormat::Rewarded) rewardedGone();
    };
    e.rewarded = [this](const std::string& name, int amount) {
        log().info("MediationAds: reward paid {} {}", amount, name);
        // Taken once: a second payout of the same show pays nothing.
        auto pay = std::move(rewardedCallback);
        rewardedCallback = {};
        if (pay) pay();
    };
    e.closed = [this](AdFormat format) {
        if (format == AdFormat::Interstitial) interstitialGone();
        if (format == AdFormat::Rewarded) rewardedGone();
    };
    e.clicked = [this](AdFormat format) {
        if (format == AdFormat::Banner) markPause();
    };
    e.paidImpression = [this](const platform::AdImpression* impression) {
        if (impression == nullptr) return;
        reporting.LogAdImpression(*impression);
        reporting.ReportAdRevenue(*impression);
    };
}

void MediationAds::interstitialGone() {
    // Reached after a close and after a failed show, so the caller goes on either way. The
    // callback is taken out before it runs, because it may request another interstitial and store
    // a new one. The next load is requested before it.
    auto closed = std::move(interstitialClosed);
    interstitialClosed = {};
    LoadInterstitial();
    if (closed) closed();
}

void MediationAds::rewardedGone() {
    // A video gone before its payout pays nothing, now or later.
    rewardedCallback = {};
    auto closed = std::move(rewardedClosed);
    rewardedClosed = {};
    // No load is requested here, unlike after an interstitial: this class never loads rewarded
    // videos itself and learns of them through the availability event.
    if (closed) closed();
}

void MediationAds::LoadInterstitial() {
    // Cleared before Load, so that a failure raised inside that call can set a new countdown
    // without losing it.
    interstitialRetryRoutine.reset();
    service.Load(AdFormat::Interstitial);
}

void MediationAds::LoadBanner() {
    bannerRetryRoutine.reset();
    service.Load(AdFormat::Banner);
}

bool MediationAds::IsInterstitialReady() const {
    return service.IsReady(AdFormat::Interstitial);
}

bool MediationAds::ShowInterstitial(const std::function<void()>& onShow,
                                    const std::string& placement,
                                    std::function<void()> onClosed) {
    // A refused request is reported as failed and ends at once: onClosed runs here and onShow does
    // not.
    if (!service.IsReady(AdFormat::Interstitial) || service.Showing()) {
        reporting.LogShowInterFail(levelPlay());
        if (onClosed) onClosed();
        return false;
    }
    if (onShow) onShow();
    markPause();
    reporting.LogShowInterSuccess(levelPlay());
    // Stored before Show, so that a close or failure event raised inside it finds the callback.
    interstitialClosed = std::move(onClosed);
    if (!service.Show(AdFormat::Interstitial, placement)) return false;
    return true;
}

bool MediationAds::IsRewardedVideoAvailable() const {
    return service.IsReady(AdFormat::Rewarded) && !service.Showing();
}

bool MediationAds::ShowRewardedVideo(std::function<void()> onReward,
                                     std::function<void()> onClosed) {
    // Refused without running onClosed, unlike ShowInterstitial. ShowVideoReward therefore checks
    // availability first and runs its closed callback itself.
    if (!IsRewardedVideoAvailable()) return false;
    rewardedCallback = std::move(onReward);
    rewardedClosed = std::move(onClosed);
    markPause();
    return service.Show(AdFormat::Rewarded);
}

void MediationAds::ShowBannerAd(std::function<void()> onShow, std::function<void()> onClose) {
    bannerShowCallback = std::move(onShow);
    bannerCloseCallback = std::move(onClose);
    service.Show(AdFormat::Banner);
}

void MediationAds::HideBannerAd() {
    service.HideBanner();
}

void MediationAds::Update(float gameDeltaSeconds) {
    // A negative or non-finite step counts as 0. A NaN would otherwise stay in the countdown, and
    // its comparison with kSlack would never be true.
    const float dt = std::isfinite(gameDeltaSeconds) ? std::max(0.0f, gameDeltaSeconds) : 0.0f;
    // Set to 2 at the start of the mediation, this reaches 0 on the second Update and logs once.
    if (framesToRevenueModule > 0 && --framesToRevenueModule == 0)
        log().info("MediationAds: ad revenue reporting started");
    // A few thousandths under the whole second: a fixed step's sum of 1/60 s falls short.
    constexpr float kSlack = 1e-3f;
    // LoadInterstitial clears the countdown, so it expires once and the next retry needs another
    // failure. A step of 0 holds it where it is.
    if (interstitialRetryRoutine) {
        *interstitialRetryRoutine -= dt;
        if (*interstitialRetryRoutine <= kSlack) LoadInterstitial();
    }
    if (bannerRetryRoutine) {
        *bannerRetryRoutine -= dt;
        if (*bannerRetryRoutine <= kSlack) LoadBanner();
    }
}

void MediationAds::OnApplicationPause(bool paused) {
    service.SetPause(paused);
}

void MediationAds::markPause() {
    // The hook is optional; without it a show goes ahead unmarked.
    if (hooks.markPauseByMediation) hooks.markPauseByMediation();
}

}  // namespace tt::ads
