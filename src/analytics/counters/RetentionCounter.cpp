/*
 * Compares the stored first and latest launch dates with today in local calendar days, and has a
 * record sent when the day has moved on. Init reads the store and sets the day count; startSending
 * then polls in a routine and hands over the record. The mutex guards firstLogin and known, while
 * the count and the changed flag are atomics.
 */
#include "analytics/counters/RetentionCounter.h"

#include <memory>

#include "analytics/warehouse/DWHLog.h"
#include "analytics/warehouse/WarehouseLog.h"
#include "sdk/TesselHostUtils.h"
#include "sdk/TesselPrefUtils.h"
#include "sdk/TesselRuntime.h"
#include "sdk/TesselTimeUtils.h"

namespace tt::analytics {

using TimePoint = std::chrono::system_clock::time_point;

RetentionCounter::RetentionCounter(WallClock givenClock, Sender givenSend)
    : clock(orSystemClock(std::move(givenClock))), send(std::move(givenSend)) {
    if (!send) {
        send = [](int day, std::string localDate) {
            DWHLog::InternalLogManager::RetentionLog(day, std::move(localDate));
        };
    }
}

TimePoint RetentionCounter::FirstLoginDate() const {
    std::lock_guard lock(mutex);
    return firstLogin;
}

std::string RetentionCounter::InstallDay() const {
    std::lock_guard lock(mutex);
    if (!known) return {};
    return sdk::TesselTimeUtils::DateToString(LocalDate(firstLogin));
}

void RetentionCounter::Init() {
    const TimePoint now = clock();
    const auto today = LocalDate(now);
    bool firstLaunch = true;
    // Stays false if neither callback runs, which tells a silent store from one that holds no
    // first date.
    bool answered = false;
    sdk::TesselPrefUtils::Compute<TimePoint>(
        kFirstDateKey,
        [&](TimePoint first) {
            answered = true;
            firstLaunch = false;
            {
                std::lock_guard lock(mutex);
                firstLogin = first;
                known = true;
            }
            const auto latest =
                LocalDate(sdk::TesselPrefUtils::GetOrDefault<TimePoint>(kLatestDateKey, now));
            const int days = DaysBetween(LocalDate(first), today);
            // First launch on 1 March and today 4 March gives 3; a clock set back before the first
            // date gives 0.
            retention = days > 0 ? days : 0;
            // Same day, or a clock set back: no second record, and the stored latest date stays as
            // it was.
            if (DaysBetween(latest, today) <= 0) {
                retentionChanged = false;
                return;
            }
            retentionChanged = true;
            sdk::TesselPrefUtils::Save(kLatestDateKey, now);
        },
        [&] { answered = true; });
    if (!answered) {
        // The store did not answer: better no record this run than a second first launch.
        WarehouseLog::warning("RetentionCounter : the preference store did not answer");
        return;
    }
    if (firstLaunch) {
        const TimePoint midnight = LocalMidnight(today);
        retention = 0;
        retentionChanged = true;
        {
            std::lock_guard lock(mutex);
            firstLogin = midnight;
            known = true;
        }
        sdk::TesselPrefUtils::Save(kFirstDateKey, midnight);
        sdk::TesselPrefUtils::Save(kLatestDateKey, midnight);
    }
    if (retentionChanged) startSending();
}

void RetentionCounter::startSending() {
    // The routine gets copies, so it does not need this counter to outlive it.
    const int day = retention.load();
    const std::string date = InstallDay();
    Sender sender = send;
    // Checked once a second on the main thread until the SDK is ready or the app stops.
    sdk::TesselHostUtils::DoRoutine([sender, day, date, untilNext = 0.0](double delta) mutable {
        // Starts at 0, so the first turn checks at once. With turns of 0.25 s the next check is on
        // the fourth one after.
        untilNext -= delta;
        if (untilNext > 0.0) return true;
        untilNext = 1.0;
        const auto* runtime = sdk::TesselRuntime::current();
        const bool stopped = runtime == nullptr || !runtime->applicationRunning();
        if (!sdk::TesselMain::InitComplete() && !stopped) return true;
        sender(day, date);
        return false;
    });
}

}  // namespace tt::analytics
