/*
 * Filters game events through two gates before they become warehouse records. canTracking() drops
 * the event when the switch is off or the SDK is not ready, and guarded() fetches the log and
 * catches what the call throws. Start() has to bring the SDK up first; events that come before
 * that are dropped here, not kept for later.
 */
#include "analytics/TesselTracking.h"

#include <exception>
#include <functional>

#include "analytics/DeviceCheat.h"
#include "analytics/warehouse/DWHLog.h"
#include "analytics/warehouse/WarehouseLog.h"
#include "sdk/TesselDeviceInfoUtils.h"
#include "sdk/TesselLogUtils.h"
#include "sdk/TesselMain.h"

namespace tt::analytics {

namespace {
// Every warehouse call is fenced: the game flow never sees its failures.
void guarded(const std::function<void(DWHLog&)>& call) {
    try {
        // No log means the record is dropped without a message; only exceptions are reported.
        if (auto log = DWHLog::Log()) call(*log);
    } catch (const std::exception& failure) {
        WarehouseLog::error(failure.what());
    } catch (...) {
        WarehouseLog::error("Warehouse call failed");
    }
}
}  // namespace

TesselTracking::TesselTracking(platform::KeyValueStore& store) : store(store) {}

int TesselTracking::USE_TESSEL_TRACKING() const {
    return store.getInt(kUseTrackingKey, 1);
}

void TesselTracking::SetUSE_TESSEL_TRACKING(int value) {
    store.setInt(kUseTrackingKey, value);
}

bool TesselTracking::canTracking() const {
    // The switch is read again for each record, so storing 0 stops records at once. Storing 1
    // after a Start() that skipped Init does not itself start the SDK.
    return activeTesselTracking() && sdk::TesselMain::InitComplete();
}

void TesselTracking::Start() {
    try {
        if (activeTesselTracking()) {
            sdk::TesselMain::Init();
            sdk::TesselLogUtils::Info("Init tessel");
        }
        // Outside the tracking check on purpose of order: a listed device gets the SDK log even
        // with tracking off.
        const std::string listed = store.getText(kDeviceCheatKey);
        sdk::TesselLogUtils::SetEnableLog(
            DeviceCheatListed(listed, sdk::TesselDeviceInfoUtils::GetDeviceId()));
    } catch (...) {
        // The log switch keeps its state.
    }
}

void TesselTracking::LogLevel(int levelPlay, int duration, int wave, const std::string& difficulty,
                              bool isPass) {
    if (!canTracking()) return;
    guarded([&](DWHLog& log) {
        log.LevelLog(levelPlay, duration, wave, difficulty,
                     isPass ? LevelStatus::Pass : LevelStatus::Fail);
    });
}

void TesselTracking::LogAdsInter(int levelPass, const std::string& adWhere) {
    if (!canTracking()) return;
    guarded([&](DWHLog& log) { log.AdsLog(levelPass, AdType::Interstitial, adWhere); });
}

void TesselTracking::LogAdsReward(int levelPass, const std::string& adWhere) {
    if (!canTracking()) return;
    guarded([&](DWHLog& log) { log.AdsLog(levelPass, AdType::Reward, adWhere); });
}

void TesselTracking::LogResource(int levelPass, const std::string& currency, int amount) {
    // The sign picks the direction and the record carries the size: 50 is a source of 50, -30 a
    // sink of 30, and 0 leaves no record.
    if (amount > 0) {
        LogResourceSource(levelPass, currency, amount);
    } else if (amount < 0) {
        LogResourceSink(levelPass, currency, -amount);
    }
}

void TesselTracking::LogResourceSource(int levelPass, const std::string& currency, int amount) {
    if (!canTracking()) return;
    guarded([&](DWHLog& log) {
        // FlowType carries the direction, so the amount is expected to be positive here, as
        // LogResource passes it.
        log.ResourceLog(levelPass, FlowType::Source, currency, currency, currency, amount);
    });
}

void TesselTracking::LogResourceSink(int levelPass, const std::string& currency, int amount) {
    if (!canTracking()) return;
    guarded([&](DWHLog& log) {
        log.ResourceLog(levelPass, FlowType::Sink, currency, currency, currency, amount);
    });
}

void TesselTracking::LogSession(int sessionTime, const std::string& gameMod) {
    if (!canTracking()) return;
    guarded([&](DWHLog& log) { log.SessionLog(sessionTime, gameMod); });
}

}  // namespace tt::analytics
