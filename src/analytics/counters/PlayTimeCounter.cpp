/*
 * Adds up stretches of active time and carries the total over to the next launch through the
 * preference store. Init first reports what the last run left, then registers the listeners: a
 * stop closes the current stretch and saves, a continue opens a new one.
 */
#include "analytics/counters/PlayTimeCounter.h"

#include "analytics/warehouse/DwhLogCache.h"
#include "analytics/warehouse/WarehouseLog.h"
#include "sdk/TesselHostUtils.h"
#include "sdk/TesselPrefUtils.h"

namespace tt::analytics {

PlayTimeCounter::PlayTimeCounter(WallClock givenClock, Reporter givenReport)
    : clock(orSystemClock(std::move(givenClock))), report(std::move(givenReport)) {
    if (!report) {
        report = [](std::int64_t seconds, std::function<void()> afterQueued) {
            DwhLogCache::Instance()->SessionLog(static_cast<int>(seconds), kTotalTimeKey,
                                                std::move(afterQueued));
        };
    }
}

std::int64_t PlayTimeCounter::nowSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(clock().time_since_epoch()).count();
}

void PlayTimeCounter::Init() {
    currentSessionTimeSec = 0;
    startTime = nowSeconds();
    sdk::TesselPrefUtils::ComputeIfPresent<std::int64_t>(kTotalTimeKey, [this](std::int64_t last) {
        // Once the record is kept by the warehouse queue the value has done its job: a killed
        // run must not report it a second time.
        report(last, [last] {
            // This may run after a stop has already saved the current run under the same key. With
            // last at 300 and 40 now stored, the values differ and the 40 is kept.
            sdk::TesselPrefUtils::ComputeIfPresent<std::int64_t>(
                kTotalTimeKey, [last](std::int64_t stored) {
                    if (stored == last) sdk::TesselPrefUtils::Delete(kTotalTimeKey);
                });
        });
    });
    sdk::TesselHostUtils::OnGameStop("PlayTimeCounter", 0, [this] { SaveTotalTime(); });
    // Moving the start to now leaves the time spent stopped out of the total.
    sdk::TesselHostUtils::OnGameContinue("PlayTimeCounter", 0,
                                         [this] { startTime = nowSeconds(); });
}

void PlayTimeCounter::SaveTotalTime() {
    const std::int64_t now = nowSeconds();
    const std::int64_t total = currentSessionTimeSec.load() + (now - startTime.load());
    currentSessionTimeSec = total;
    // Prevents counting a stretch twice: with 60 saved, start 1000 and now 1030, the total is 90,
    // and another save at 1030 adds 0.
    startTime = now;
    sdk::TesselPrefUtils::Save(kTotalTimeKey, total);
    WarehouseLog::info("Current session time : " + std::to_string(total));
}

}  // namespace tt::analytics
