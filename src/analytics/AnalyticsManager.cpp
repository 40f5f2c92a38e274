/*
 * Sends game events and user properties to a sink and brings remote settings into the local store.
 * The Log methods build their parameters and pass through LogEvent, which may refresh the cohort
 * properties first; guarded keeps a throwing service from reaching the caller. Start begins the
 * fetch and releases the consent answers that came in too early. A fetch runs on a worker, returns
 * to the main thread in FetchComplete, and Apply spreads the values before raising the signal.
 */
#include "analytics/AnalyticsManager.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

#include "analytics/RemoteConfigKeys.h"
#include "analytics/TesselTracking.h"
#include "platform/foundation/log/Log.h"
#include "platform/foundation/time/DateText.h"
#include "platform/foundation/time/WallClock.h"
#include "sdk/TesselHostUtils.h"
#include "sdk/TesselNetUtils.h"
#include "sdk/TesselThreadUtils.h"
#include "sdk/TesselTimeUtils.h"

namespace tt::analytics {

namespace {
using ordered = nlohmann::ordered_json;
constexpr std::chrono::seconds kFetchTimeout{10};

// A numeric remote value as its 64-bit integer form; none when it is not a whole number.
std::optional<std::int64_t> wholeNumber(const nlohmann::json& value) {
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_unsigned()) return static_cast<std::int64_t>(value.get<std::uint64_t>());
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Only whole numbers pass: 3.0 becomes 3, while 2.5 is refused. The 9.2e18 limit lies just
        // below the largest 64-bit integer, because casting a larger double would be undefined.
        if (!std::isfinite(number) || std::floor(number) != number || std::fabs(number) > 9.2e18)
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    return std::nullopt;
}
}  // namespace

AnalyticsManager::AnalyticsManager(platform::KeyValueStore& store, AnalyticsSink& sink,
                                   TesselTracking* tracking, Hooks hooks)
    : store(store), sink(sink), tracking(tracking), hooks(std::move(hooks)) {}

// The only lasting strong reference to alive goes with this object. A fetch still under way then
// finds its weak pointer expired and drops its result.
AnalyticsManager::~AnalyticsManager() {
    *alive = false;
}

// An exception ends the rest of the action, not the caller. Calls can be nested: a failure caught
// in LogCohort does not stop the event that triggered it.
void AnalyticsManager::guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        platform::log().warn("analytics: {}", failure.what());
    } catch (...) {}
}

// The fallback is the same name LogLevelStart compares with, so without a hook the play counts as
// campaign.
std::string AnalyticsManager::modeName() const {
    return hooks.modeName ? hooks.modeName() : "Campaign";
}

std::string AnalyticsManager::reachability() const {
    return hooks.reachability ? hooks.reachability() : "NotReachable";
}

void AnalyticsManager::Start() {
    guarded([&] {
        platform::log().info("Enabling data collection.");
        // From here on LogTrackGDPR and LogTrackATT send at once instead of waiting for Start.
        initialized = true;
        platform::log().info("Messaging started (stand-in: messages and tokens are ignored)");
        InitRemoteConfig();
        platform::log().info("Remote configuration started");
        // Sets the property to "0001" while only the first level is unlocked; higher levels are
        // reported through SetUserPropertyLevel.
        if (hooks.levelUnlock && hooks.levelUnlock() == 1)
            sink.SetUserProperty("Level", GetStringByInt(1));
        LogCohort();
        // The slot is emptied before the call, so another Start does not send the same answer
        // twice.
        if (trackATT) std::exchange(trackATT, nullptr)();
        if (trackGDPR) std::exchange(trackGDPR, nullptr)();
    });
}

// ---- remote configuration ----

void AnalyticsManager::InitRemoteConfig() {
    // No in-app defaults: every owner has its built-in value.
    FetchDataAsync();
}

void AnalyticsManager::FetchDataAsync() {
    std::string url = store.getText(kRemoteConfigUrlKey);
    // A setting made up only of blanks, tabs or line ends counts as no address.
    if (url.find_first_not_of(" \t\r\n") == std::string::npos) {
        platform::log().info("No remote configuration source; the game runs on stored values");
        return;
    }
    // Taken here, on the calling thread, so the worker never has to read a member of an object
    // that may already be gone.
    std::weak_ptr<bool> live = alive;
    // The worker uses only its own copies and hands this on without touching it.
    sdk::TesselThreadUtils::Execute([this, live, url] {
        FetchResult result;
        const auto answer = sdk::TesselNetUtils::DoRequest("GET", url, std::nullopt, kFetchTimeout);
        result.ok = answer.ok();
        result.body = answer.body;
        result.failure = answer.ok() ? std::string() : answer.message;
        // Continued on the main thread, like the service's own callbacks.
        sdk::TesselHostUtils::Trigger([this, live, result] {
            // The manager may have been destroyed during the request; the lock tells whether this
            // can still be used.
            if (live.lock()) FetchComplete(result);
        });
    });
}

void AnalyticsManager::FetchComplete(const FetchResult& result) {
    guarded([&] {
        // On a failed request the settings keep their values and loadConfigSuccess is not raised.
        if (!result.ok) {
            platform::log().warn("Fetch encountered an error.");
            platform::log().warn("Fetch failed for unknown reason: {}", result.failure);
            return;
        }
        // Parsing runs with exceptions off: broken text gives a discarded value, which is not an
        // object either. Malformed JSON and a valid array such as [1,2] therefore end in the same
        // branch.
        const auto values = nlohmann::json::parse(result.body, nullptr, false);
        if (!values.is_object()) {
            platform::log().warn("Fetch encountered an error.");
            platform::log().warn(
                "Fetch failed for unknown reason: the answer is not a JSON object");
            return;
        }
        platform::log().info("Fetch completed successfully!");
        Apply(values, sdk::TesselTimeUtils::CurrentTimeSec());
    });
}

// A second receiver for the same key replaces the first. Register before the values are applied,
// or that value goes to the store instead.
void AnalyticsManager::SetIntReceiver(std::string key, std::function<void(int)> receiver) {
    intReceivers[std::move(key)] = std::move(receiver);
}

void AnalyticsManager::Apply(const nlohmann::json& values, std::int64_t fetchTimeSeconds) {
    platform::log().info("Remote data loaded and ready (last fetch time {}).", fetchTimeSeconds);
    // Walks the table of known keys, not the answer, so unknown keys in the answer are ignored and
    // a missing one changes nothing.
    for (const auto& key : RemoteConfigKeys()) {
        const auto found = values.find(std::string(key.name));
        if (found == values.end()) continue;
        if (key.kind == RemoteConfigKey::Kind::Int) {
            // 3 and 3.0 both give 3; 2.5 and the quoted "3" are skipped with a warning. The
            // narrowing below wraps instead of clamping, so 4294967297 arrives as 1.
            const auto number = wholeNumber(*found);
            if (!number) {
                platform::log().warn("Remote value of {} is not a whole number; kept", key.name);
                continue;
            }
            // The low 32 bits, as the service's integer form gives them.
            const int value = static_cast<int>(
                static_cast<std::uint32_t>(static_cast<std::uint64_t>(*number) & 0xFFFFFFFFu));
            // The receiver takes the place of the store write; saving the value is then up to it.
            if (auto receiver = intReceivers.find(key.name); receiver != intReceivers.end()) {
                receiver->second(value);
            } else {
                store.setInt(key.name, value);
            }
        } else {
            // No conversion for text keys: a bare number is refused, not turned into text.
            if (!found->is_string()) {
                platform::log().warn("Remote value of {} is not a text; kept", key.name);
                continue;
            }
            store.setText(key.name, found->get<std::string>());
        }
    }
    // Raised once after the whole table, so listeners see all the new values together, and also
    // when some keys were missing or refused.
    configLoaded.Invoke();
}

// ---- formats ----

// g++ 12 at -O2 and above: a false -Wrestrict inside "literal" + std::string (GCC bug 105329).
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
// Pads to four digits so that the texts sort like the numbers: 0 gives "0000", 7 "0007", 42
// "0042", 350 "0350". Larger numbers stop at "9999".
std::string AnalyticsManager::GetStringByInt(int n) {
    if (n <= 9) return "000" + std::to_string(n);
    if (n <= 99) return "00" + std::to_string(n);
    if (n <= 999) return "0" + std::to_string(n);
    return std::to_string(std::min(n, 9999));
}

// The three-digit form, used for the cohort's day count: 5 gives "005", 42 gives "042", and 1200
// gives "999".
std::string AnalyticsManager::GetStringByIntMax1000(int n) {
    if (n <= 9) return "00" + std::to_string(n);
    if (n <= 99) return "0" + std::to_string(n);
    return std::to_string(std::min(n, 999));
}
#pragma GCC diagnostic pop

// ---- events ----

void AnalyticsManager::LogCohort() {
    guarded([&] {
        const auto first = platform::ReadStoredDateOrStoreNow(store, kFirstOpenKey);
        if (!first) return;  // unreadable: no user properties this run
        const auto now = platform::WallClock::Now();
        // Counts full 24-hour periods, not calendar dates: 2 hours after a first open at 23:00 is
        // still day 0, and 47 hours after it is day 1.
        const int days =
            static_cast<int>(std::chrono::floor<std::chrono::days>(now - *first).count());
        // The starting value -100 means the store has not been read yet in this run; -1 means no
        // day was ever saved.
        if (lastCohortLog < -1) lastCohortLog = store.getInt(kLastCohortKey, -1);
        // LogEvent comes through here by default, so the properties go out only when the day count
        // has changed.
        if (days == lastCohortLog) return;
        // Noted and saved before sending, so a sink that throws is not asked again for the same
        // day.
        lastCohortLog = days;
        store.setInt(kLastCohortKey, days);
        sink.SetUserProperty("Cohort", GetStringByIntMax1000(days));
        // The date is the player's local one, while the day count above does not depend on the
        // time zone.
        const std::chrono::year_month_day date{
            std::chrono::floor<std::chrono::days>(platform::ToLocal(*first))};
        // A date such as "2024/03/09" needs ten characters and the terminator; snprintf would cut
        // anything longer.
        char text[16];
        std::snprintf(text, sizeof text, "%04d/%02u/%02u", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
        sink.SetUserProperty("FirstOpen", text);
    });
}

void AnalyticsManager::LogEvent(const std::string& name) {
    LogEvent(name, ordered::object());
}

void AnalyticsManager::LogEvent(const std::string& name, const ordered& parameters, bool cohort) {
    guarded([&] {
        // The cohort properties go first, so the event is sent after the day count has been
        // brought up to date.
        if (cohort) LogCohort();
        sink.LogEvent(name, parameters);
    });
}

void AnalyticsManager::LogLevelStart(int level) {
    // Read once, so the event and the campaign test below see the same mode.
    const std::string mode = modeName();
    // The JSON library makes an object of such a list only while each inner list is a pair
    // starting with a string. A third entry in one of them would turn the whole into an array.
    LogEvent("Lv_Start", ordered{{"Mode", mode}, {"Level", GetStringByInt(level)}});
    // Early campaign levels get a second event of their own: level 7 sends Lv_Start with "0007"
    // and then Lv_Start_7, level 10 only Lv_Start.
    if (mode == "Campaign" && level <= 9) LogEvent("Lv_Start_" + std::to_string(level));
}

void AnalyticsManager::LogLevelWin(int levelPlay, int time) {
    LogEvent("Lv_Win", ordered{{"Mode", modeName()},
                               {"Level", GetStringByInt(levelPlay)},
                               {"InternetReachability", reachability()},
                               {"Time", static_cast<float>(time)}});
}

void AnalyticsManager::LogLevelReplay(int level, int depth, const std::string& stateStuck) {
    // The depth goes out as text, unlike the amounts in LogResource, which stay numbers.
    LogEvent("Lv_Reset", ordered{{"Mode", modeName()},
                                 {"Level", GetStringByInt(level)},
                                 {"Depth", std::to_string(depth)},
                                 {"Stuck", stateStuck}});
}

void AnalyticsManager::LogLevelSkip(int level) {
    LogEvent("Lv_Skip", ordered{{"Mode", modeName()}, {"Level", GetStringByInt(level)}});
}

void AnalyticsManager::LogResource(const std::string& itemType, const std::string& flowType,
                                   const std::string& itemId, const std::string& currency,
                                   int amount, int valueBefore, int valueAfter) {
    (void)itemType, (void)currency;  // taken, not sent
    // The event carries the level being played, "0000" without a hook; the tracker below gets the
    // highest unlocked level instead.
    const int level = hooks.levelPlay ? hooks.levelPlay() : 0;
    LogEvent("LogResource", ordered{{"Level", GetStringByInt(level)},
                                    {"FlowType", flowType},
                                    {"ItemId", itemId},
                                    {"amount", amount},
                                    {"valueBefore", valueBefore},
                                    {"valueAfter", valueAfter}});
    // The tracker is optional. It has its own guard, so a failure in the sink does not cost it the
    // entry.
    if (tracking) {
        const int unlocked = hooks.levelUnlock ? hooks.levelUnlock() : 0;
        guarded([&] { tracking->LogResource(unlocked, itemId, amount); });
    }
}

void AnalyticsManager::LogUsePowerUp(const std::string& type, int level) {
    LogEvent("PowerUp_Use", ordered{{"Level", GetStringByInt(level)}, {"TypeBuff", type}});
}

void AnalyticsManager::LogShowInterSuccess(int level) {
    LogEvent("Ads_Inter_Success", ordered{{"Level", GetStringByInt(level)}});
}

void AnalyticsManager::LogShowInterFail(int level) {
    // Failure events also carry the network state, so failures while offline can be told apart.
    LogEvent("Ads_Inter_Fail",
             ordered{{"Level", GetStringByInt(level)}, {"InternetReachability", reachability()}});
}

void AnalyticsManager::LogShowOpenAds(int level) {
    LogEvent("Ads_Open", ordered{{"Level", GetStringByInt(level)}});
}

void AnalyticsManager::LogShowReward(int level, const std::string& rewardFor) {
    // The false leaves out the cohort refresh, as in the other rewarded-ad events.
    LogEvent("Ads_Reward", ordered{{"RewardFor", rewardFor}, {"Level", GetStringByInt(level)}},
             false);
}

void AnalyticsManager::LogShowRewardSuccess(int level, const std::string& rewardFor) {
    LogEvent("Ads_Reward_Success",
             ordered{{"RewardFor", rewardFor}, {"Level", GetStringByInt(level)}}, false);
}

void AnalyticsManager::LogShowRewardFail(int level, const std::string& rewardFor) {
    LogEvent("Ads_Reward_Fail",
             ordered{{"RewardFor", rewardFor},
                     {"Level", GetStringByInt(level)},
                     {"InternetReachability", reachability()}},
             false);
}

void AnalyticsManager::LogEarnReward(int level, const std::string& rewardFor) {
    LogEvent("Ads_Reward_Earn", ordered{{"RewardFor", rewardFor}, {"Level", GetStringByInt(level)}},
             false);
}

void AnalyticsManager::LogTrackGDPR(bool isTrack) {
    // The answer is captured by value, because the call may wait until Start.
    auto log = [this, isTrack] {
        LogEvent("TrackGDPR", ordered{{"Track", isTrack ? "True" : "False"}});
    };
    if (initialized) {
        log();
    } else {
        trackGDPR = log;  // a later answer replaces an earlier one
    }
}

void AnalyticsManager::LogTrackATT(const std::string& status) {
    // Keeps its own copy of the status, since the caller's string may be gone when Start sends it.
    // It waits in a separate slot, so it does not displace a waiting GDPR answer.
    auto log = [this, status] { LogEvent("TrackATT", ordered{{"Track", status}}); };
    if (initialized) {
        log();
    } else {
        trackATT = log;
    }
}

void AnalyticsManager::SetUserPropertyLevel(int level) {
    // Goes straight to the sink, without the cohort step that LogEvent would add.
    guarded([&] { sink.SetUserProperty("Level", GetStringByInt(level)); });
}

void AnalyticsManager::LogUpdate() {
    LogEvent("Update_Version");
}
void AnalyticsManager::LogNotUpdate() {
    LogEvent("Not_Update");
}
void AnalyticsManager::LogRate() {
    LogEvent("ClickRate");
}
void AnalyticsManager::LogShowNative(int level) {
    // The level is sent unpadded here: 7 goes out as "7", not "0007".
    LogEvent("Ads_Native", ordered{{"Level", std::to_string(level)}});
}
void AnalyticsManager::LogLoadVideoFail(int count) {
    // The count stays a JSON number, and the cohort refresh is left out.
    LogEvent("Load_Video", ordered{{"count", count}}, false);
}
void AnalyticsManager::LogLoadInterFail(int count) {
    LogEvent("Load_Inter", ordered{{"count", count}}, false);
}

void AnalyticsManager::SendAttribution(const std::string& name) {
    // Bypasses LogEvent, so an attribution carries only its name and causes no cohort update.
    guarded([&] { sink.SendAttribution(name); });
}

}  // namespace tt::analytics
