/*
 * Keeps an app-open ad loaded and offers it when the app returns from a pause. Start comes first:
 * it subscribes to the service's events, which then set the load time and the showing flag and
 * start the next load after a close or a failed show. Load time and pause time together decide in
 * IsAdAvailable whether the kept ad may be shown. The mark left by other ads is static, so it can
 * be set without an instance.
 */
#include "ads/AppOpenAdManager.h"

#include <sstream>

#include "platform/foundation/log/Log.h"
#include "platform/foundation/store/KeyValueStore.h"

namespace tt::ads {

using platform::AdFormat;
using platform::log;

namespace {

std::vector<std::string> splitDevices(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string id; std::getline(in, id, ',');) {
        const auto first = id.find_first_not_of(" \t");
        // Blank entries are dropped and the blanks around an id are cut: "a, ,b " gives "a" and
        // "b".
        if (first == std::string::npos) continue;
        out.push_back(id.substr(first, id.find_last_not_of(" \t") - first + 1));
    }
    return out;
}

}  // namespace

AppOpenAdManager::AppOpenAdManager(platform::LocalAdService& service,
                                   platform::KeyValueStore& store, AdsReporting& reporting,
                                   Hooks hooks)
    : service(service), store(store), reporting(reporting), hooks(std::move(hooks)) {}

int AppOpenAdManager::OPEN_ADS_ENABLE() const {
    return store.getInt("OPEN_ADS_ENABLE", 0);
}
int AppOpenAdManager::COUNT_OPEN_SHOW_ADS() const {
    return store.getInt("COUNT_OPEN_SHOW_ADS", 3);
}
int AppOpenAdManager::TIME_PAUSE_SHOW_ADS() const {
    return store.getInt("TIME_PAUSE_SHOW_ADS", 10);
}
int AppOpenAdManager::COUNT_OPEN_GAME() const {
    return store.getInt("COUNT_OPEN_GAME", 0);
}

platform::Instant AppOpenAdManager::now() const {
    return hooks.now ? hooks.now() : platform::WallClock::Now();
}

void AppOpenAdManager::Start() {
    // The first return is never refused for a short pause.
    lastPauseTime = now() - std::chrono::hours(1);
    // Counted before the load, so this start is included when the callback below compares: with
    // the default of 3, the third start qualifies.
    store.setInt("COUNT_OPEN_GAME", COUNT_OPEN_GAME() + 1);
    // The handlers are in place before InitAppOpen and the first load, so events raised during
    // either are received.
    subscribe();
    if (!service.InitAppOpen()) return;
    devices = splitDevices(store.getText(kTestDevicesKey, ""));
    log().info("AppOpenAdManager: {} test devices registered", devices.size());
    if (OPEN_ADS_ENABLE() != 1) return;
    LoadAd([this] {
        if (COUNT_OPEN_GAME() >= COUNT_OPEN_SHOW_ADS() && startSwitch) ShowAdIfAvailable();
    });
}

bool AppOpenAdManager::IsAdAvailable() const {
    if (!loadTime || !service.IsReady(AdFormat::AppOpen)) return false;
    const platform::Instant t = now();
    if (t - *loadTime >= kMaxAdAge) return false;
    // On a return lastPauseTime is still the moment the app was paused, so this is the time spent
    // away. It must exceed the setting: exactly 10 s is refused by default.
    return t - lastPauseTime > std::chrono::seconds(TIME_PAUSE_SHOW_ADS());
}

void AppOpenAdManager::LoadAd(std::function<void()> onLoaded) {
    if (IsAdAvailable()) {
        if (onLoaded) onLoaded();
        return;
    }
    if (loadTime && now() - *loadTime >= kMaxAdAge) {
        // Too old to show: fetch a fresh one.
        service.Discard(AdFormat::AppOpen);
        loadTime.reset();
    }
    // An ad that is ready but refused only because the pause was short also ends here. It is kept,
    // and onLoaded is not run, nor is it when another load is under way.
    if (service.IsReady(AdFormat::AppOpen) || loadingAd) return;
    pendingOnLoaded = std::move(onLoaded);
    // Set before Load, so that a handler run inside that call clears the flag for good.
    loadingAd = true;
    service.Load(AdFormat::AppOpen, store.getText(kAdUnitKey, kDefaultAdUnit));
    // Neither loading nor ready, with the flag still set, means the load did not start. Left set,
    // the flag would block later loads.
    if (!service.IsLoading(AdFormat::AppOpen) && !service.IsReady(AdFormat::AppOpen) &&
        loadingAd) {
        loadingAd = false;
        log().info("Failed to load the ad. (reason: {})", "the network is not started");
    }
}

void AppOpenAdManager::subscribe() {
    platform::LocalAdService::Events& e = service.appOpenEvents;
    e.loaded = [this](AdFormat) {
        loadingAd = false;
        log().info("An app open ad is loaded!");
        // Set before the callback runs, since that may show the ad at once and IsAdAvailable needs
        // a load time.
        loadTime = now();
        auto step = std::move(pendingOnLoaded);
        pendingOnLoaded = {};
        if (step) step();
    };
    e.loadFailed = [this](AdFormat, int, const std::string& description) {
        loadingAd = false;
        pendingOnLoaded = {};
        log().info("Failed to load the ad. (reason: {})", description);
    };
    e.opened = [this](AdFormat) {
        log().info("Displayed app open ad");
        isShowingAd = true;
        reporting.LogShowOpenAds(hooks.levelUnlock ? hooks.levelUnlock() : 1);
        reporting.SendAttribution("af_app_opened");
        log().info("Recorded ad impression");
    };
    e.showFailed = [this](AdFormat, int, const std::string& description) {
        log().info("Failed to present the ad (reason: {})", description);
        loadTime.reset();
        LoadAd();
    };
    e.closed = [this](AdFormat) {
        log().info("Closed app open ad");
        // Forgotten first, so that LoadAd cannot take the used ad for an available one.
        loadTime.reset();
        isShowingAd = false;
        LoadAd();
    };
    // Revenue is logged in millionths, cut to a whole number: 0.5 becomes 500000.
    e.paidImpression = [](const platform::AdImpression* impression) {
        if (impression == nullptr) return;
        log().info("Received paid event. (currency: {}, value: {}", "USD",
                   static_cast<long long>(impression->revenue * 1'000'000.0));
    };
}

void AppOpenAdManager::ShowAdIfAvailable() {
    log().info("ShowAdIfAvailable isJustPauseByMediation {}", isJustPauseByMediation);
    // One mark refuses one show and is used up by it.
    if (isJustPauseByMediation) {
        isJustPauseByMediation = false;
        return;
    }
    const bool available = IsAdAvailable();
    if (!available || isShowingAd) {
        log().info("IsAdAvailable {} isShowingAd {} ", available, isShowingAd);
        return;
    }
    if (hooks.hideBanner) hooks.hideBanner();
    service.Show(AdFormat::AppOpen, "AppOpen");
    log().info("ad.Show();");
}

void AppOpenAdManager::OnApplicationPause(bool paused) {
    if (paused) {
        lastPauseTime = now();
        return;
    }
    log().info("AppOpenAdManager.Instance.ShowAdIfAvailable");
    if (OPEN_ADS_ENABLE() == 1) ShowAdIfAvailable();
    // Cleared even when open ads are off, so a mark never outlasts the return it was set for.
    isJustPauseByMediation = false;
}

}  // namespace tt::ads
