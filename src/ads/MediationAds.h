#pragma once

// The one class that talks to the mediation service (here the local ad service): asks for the
// player's consent once, starts the service with it, keeps an interstitial and the bottom
// banner loaded (retrying failed loads after 2, 4, ... 64 s of game time), shows interstitials
// and rewarded videos when the placement policy asks, and reports every paid impression.
// Main thread; Update runs once a frame with the frame's game time.

#include <functional>
#include <optional>
#include <string>

#include "ads/AdsReporting.h"
#include "platform/engine/adservice/LocalAdService.h"

namespace tt::platform {
class KeyValueStore;
}

namespace tt::ads {

class MediationAds {
public:
    static constexpr const char* kConsentKey = "GDPR_Consent";
    // The mediation app key is a setting (never logged); this is the studio's test key.
    static constexpr const char* kAppKeyKey = "MEDIATION_APP_KEY";
    static constexpr const char* kDefaultAppKey = "1a2b3c4d5";
    static constexpr int kMaxRetryPower = 6;

    struct Hooks {
        std::function<int()> levelPlay;
        // Opens the privacy prompt; exactly one of the two answers runs.
        std::function<void(std::function<void()> agree, std::function<void()> decline)>
            askConsent;
        // The app-open ads' flag: the coming return to the game is ours.
        std::function<void()> markPauseByMediation;
    };

    MediationAds(platform::LocalAdService& service, platform::KeyValueStore& store,
                 AdsReporting& reporting, Hooks hooks);

    // At start: the stored answer, else the privacy prompt first.
    void CheckConsent();
    void InitMediation(bool consent);
    // A choice made later (the settings' privacy entry): stored and passed on.
    void SetConsent(bool consent);
    void LoadInterstitial();
    void LoadBanner();

    // Runs onShow, then shows the ready interstitial (true); false when none is ready
    // ("Ads_Inter_Fail"). onClosed runs when the shown ad closes.
    bool ShowInterstitial(const std::function<void()>& onShow, const std::string& placement,
                          std::function<void()> onClosed = {});
    bool IsRewardedVideoAvailable() const;
    // onReward runs at most once, when the service reports the payout of this video; onClosed
    // when it goes away, paid or not. False (nothing kept) when no video is ready.
    bool ShowRewardedVideo(std::function<void()> onReward, std::function<void()> onClosed = {});
    void ShowBannerAd(std::function<void()> onShow, std::function<void()> onClose);
    void HideBannerAd();
    bool IsBannerShowing() const { return service.BannerShowing(); }
    bool IsInterstitialReady() const;
    // A full-screen ad is on screen.
    bool FullScreenShowing() const { return service.Showing(); }

    // Frame step (game seconds): the pending retries.
    void Update(float gameDeltaSeconds);
    // The app's pause, handed to the service.
    void OnApplicationPause(bool paused);

    int interstitialRetryAttempt = 0;
    int bannerRetryAttempt = 0;
    // Seconds of game time left before a pending reload; none when no retry is pending.
    std::optional<float> interstitialRetryRoutine;
    std::optional<float> bannerRetryRoutine;

    Hooks hooks;

    static float RetryDelay(int attempt);
    bool started() const { return mediationStarted; }
    bool rewardedPending() const { return static_cast<bool>(rewardedCallback); }

private:
    void subscribe();
    void interstitialGone();
    void rewardedGone();
    void markPause();
    int levelPlay() const { return hooks.levelPlay ? hooks.levelPlay() : 0; }

    platform::LocalAdService& service;
    platform::KeyValueStore& store;
    AdsReporting& reporting;
    bool mediationStarted = false;
    bool consentAsked = false;
    int framesToRevenueModule = -1;
    std::function<void()> rewardedCallback;
    std::function<void()> rewardedClosed;
    std::function<void()> interstitialClosed;
    std::function<void()> bannerShowCallback;
    std::function<void()> bannerCloseCallback;
};

}  // namespace tt::ads
