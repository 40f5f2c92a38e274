#pragma once

// App-open ads: a full-screen ad when the player comes back to the game after a while in the
// background. One ad is kept loaded; an ad older than 4 hours is not shown, and a return caused
// by another full-screen ad or by the game's own store link never shows one. Off unless
// OPEN_ADS_ENABLE is 1. Main thread; every step keeps the service's failures to the log.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "ads/AdsReporting.h"
#include "platform/engine/adservice/LocalAdService.h"
#include "platform/foundation/time/WallClock.h"

namespace tt::platform {
class KeyValueStore;
}

namespace tt::ads {

class AppOpenAdManager {
public:
    // The ad unit and the test devices are settings of the network; the ids are never logged.
    static constexpr const char* kAdUnitKey = "APP_OPEN_AD_UNIT_ID";
    static constexpr const char* kDefaultAdUnit = "ca-app-pub-0000000000000000/0000000000";
    static constexpr const char* kTestDevicesKey = "APP_OPEN_TEST_DEVICES";
    static constexpr std::chrono::hours kMaxAdAge{4};

    struct Hooks {
        std::function<platform::Instant()> now;  // UTC
        std::function<int()> levelUnlock;
        std::function<void()> hideBanner;
    };

    AppOpenAdManager(platform::LocalAdService& service, platform::KeyValueStore& store,
                     AdsReporting& reporting, Hooks hooks);

    // Set just before the game's own full-screen ads, on a banner click and before the store
    // link: the coming return to the game is not a player's return.
    static void MarkPauseByMediation() { isJustPauseByMediation = true; }
    static inline bool isJustPauseByMediation = false;
    // Shows at start too (after the first load, from the COUNT_OPEN_SHOW_ADS-th start on).
    static inline bool startSwitch = false;

    int OPEN_ADS_ENABLE() const;
    int COUNT_OPEN_SHOW_ADS() const;
    int TIME_PAUSE_SHOW_ADS() const;
    int COUNT_OPEN_GAME() const;

    // The component's start: counts the start and loads the first ad.
    void Start();
    bool IsAdAvailable() const;
    void LoadAd(std::function<void()> onLoaded = {});
    void ShowAdIfAvailable();
    void OnApplicationPause(bool paused);

    bool isShowingAd = false;
    platform::Instant lastPauseTime{};
    std::optional<platform::Instant> loadTime;  // the kept ad's; none while no ad is kept
    const std::vector<std::string>& testDevices() const { return devices; }

private:
    platform::Instant now() const;
    void subscribe();

    platform::LocalAdService& service;
    platform::KeyValueStore& store;
    AdsReporting& reporting;
    Hooks hooks;
    bool loadingAd = false;
    std::function<void()> pendingOnLoaded;
    std::vector<std::string> devices;
};

}  // namespace tt::ads
