#pragma once

// The game's one entry to analytics events, user properties and the remote configuration.
// Main thread. Every logging operation swallows any failure of the services.
//
// Remote configuration: the studio's source is an HTTPS address in the setting
// REMOTE_CONFIG_URL serving one JSON object (key -> value). It is fetched once per start on an
// SDK worker (never blocking a frame); each known key is written to the store through its
// receiving setter, then loadConfigSuccess is raised. Without an address nothing is fetched.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "analytics/AnalyticsSink.h"
#include "core/GameTypes.h"
#include "platform/foundation/store/KeyValueStore.h"
#include "sdk/game/Signal.h"

namespace tt::analytics {

class TesselTracking;

class AnalyticsManager {
public:
    static constexpr const char* kRemoteConfigUrlKey = "REMOTE_CONFIG_URL";
    static constexpr const char* kFirstOpenKey = "KEY_FIRST_OPEN";
    static constexpr const char* kLastCohortKey = "LAST_COHORT_LOG";

    struct Hooks {
        std::function<std::string()> modeName;  // the current mode's name
        std::function<core::Mode()> mode;
        std::function<int()> levelUnlock;  // highest unlocked campaign level
        std::function<int()> levelPlay;    // DataManager.levelPlay
        std::function<std::string()> reachability;
    };

    AnalyticsManager(platform::KeyValueStore& store, AnalyticsSink& sink, TesselTracking* tracking,
                     Hooks hooks);
    ~AnalyticsManager();

    // The component's start: collection on, remote fetch started, cohort, deferred answers.
    void Start();

    // Remote configuration.
    void InitRemoteConfig();
    void FetchDataAsync();
    struct FetchResult {
        bool ok = false;
        std::string body;
        std::string failure;
    };
    void FetchComplete(const FetchResult& result);
    // The apply step over the key table; a missing or unusable value leaves its setting alone.
    void Apply(const nlohmann::json& values, std::int64_t fetchTimeSeconds);
    sdk::Signal<>& loadConfigSuccess() { return configLoaded; }
    // A setting whose owner keeps a memory copy receives its value here instead of the store.
    void SetIntReceiver(std::string key, std::function<void(int)> receiver);

    // Level formats.
    static std::string GetStringByInt(int n);
    static std::string GetStringByIntMax1000(int n);

    // Events.
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const nlohmann::ordered_json& parameters,
                  bool cohort = true);
    void LogLevelStart(int level);
    void LogLevelWin(int levelPlay, int time);
    void LogLevelReplay(int level, int depth, const std::string& stateStuck);
    void LogLevelSkip(int level);
    void LogResource(const std::string& itemType, const std::string& flowType,
                     const std::string& itemId, const std::string& currency, int amount,
                     int valueBefore, int valueAfter);
    void LogUsePowerUp(const std::string& type, int level);
    void LogShowInterSuccess(int level);
    void LogShowInterFail(int level);
    void LogShowOpenAds(int level);
    void LogShowReward(int level, const std::string& rewardFor);
    void LogShowRewardSuccess(int level, const std::string& rewardFor);
    void LogShowRewardFail(int level, const std::string& rewardFor);
    void LogEarnReward(int level, const std::string& rewardFor);
    void LogTrackGDPR(bool isTrack);
    void LogTrackATT(const std::string& status);
    void SetUserPropertyLevel(int level);
    void LogCohort();
    void LogUpdate();
    void LogNotUpdate();
    void LogRate();
    void LogShowNative(int level);
    void LogLoadVideoFail(int count);
    void LogLoadInterFail(int count);
    void SendAttribution(const std::string& name);

    bool servicesInitialized() const { return initialized; }

private:
    std::string modeName() const;
    std::string reachability() const;
    void guarded(const std::function<void()>& action);

    platform::KeyValueStore& store;
    AnalyticsSink& sink;
    TesselTracking* tracking;
    Hooks hooks;
    bool initialized = false;
    std::function<void()> trackATT;
    std::function<void()> trackGDPR;
    int lastCohortLog = -100;
    sdk::Signal<> configLoaded;
    std::map<std::string, std::function<void(int)>, std::less<>> intReceivers;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace tt::analytics
