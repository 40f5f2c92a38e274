/*
 * Gathers identity, device id, retention and A/B values on the main thread and publishes them as
 * the static record header.
 */
#include "analytics/warehouse/DwhHeaderInit.h"

#include <memory>

#include "analytics/warehouse/DwhMessageContext.h"
#include "analytics/warehouse/WarehouseLog.h"
#include "sdk/TesselDeviceInfoUtils.h"
#include "sdk/TesselHostUtils.h"
#include "sdk/TesselRuntime.h"

namespace tt::analytics {

void DwhHeaderInit::Init() {
    // The providers are copied so that the action does not use this object: after a time-out it
    // may still run once Init has returned.
    auto retentionSource = retention;
    auto abSource = abTest;
    const auto status = sdk::TesselHostUtils::TriggerSync([retentionSource, abSource] {
        WarehouseSettings identity;
        // Without a runtime the identity keeps its default values and the header is still built.
        if (const auto* runtime = sdk::TesselRuntime::current()) {
            identity = WarehouseSettings::load(runtime->store());
        }
        DwhHeader::Sources sources;
        sources.deviceId = sdk::TesselDeviceInfoUtils::GetDeviceId();
        // Calling an empty std::function throws, so a missing provider is skipped and its defaults
        // stay.
        if (retentionSource) {
            const Retention values = retentionSource();
            sources.retentionDay = values.day;
            sources.installDay = values.installDay;
        }
        if (abSource) {
            AbTest values = abSource();
            sources.abTestName = std::move(values.name);
            sources.abSettings = std::move(values.settings);
        }
        // Published in one step, after all sources have been read.
        DwhMessageContext::setStaticHeader(DwhHeader::build(identity, sources));
    });
    if (!status) {
        // A time-out leaves the action queued: the header is filled when the main thread runs it.
        if (status.failure.kind == sdk::TesselFailure::Kind::ThreadTimeout) {
            WarehouseLog::warning(status.failure.message);
        } else {
            WarehouseLog::error("Warehouse header not filled : " + status.failure.message);
        }
    }
}

}  // namespace tt::analytics
