#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/store/KeyValueStore.h"

namespace tt::analytics {

// The app's identity and the warehouse client's settings, read from the key-value
// store with built-in defaults (remote configuration may write the same keys).
struct WarehouseSettings {
    static constexpr std::string_view kBaseUrlKey = "WAREHOUSE_BASE_URL";
    static constexpr std::string_view kPackageIdKey = "APP_PACKAGE_ID";
    static constexpr std::string_view kProductNameKey = "APP_PRODUCT_NAME";
    static constexpr std::string_view kVersionKey = "APP_VERSION";
    static constexpr std::string_view kPlatformKey = "APP_PLATFORM";
    static constexpr std::string_view kStartDelayKey = "WAREHOUSE_START_DELAY_MS";
    static constexpr std::string_view kFlushPeriodKey = "WAREHOUSE_FLUSH_PERIOD_MS";
    static constexpr std::string_view kSendGapKey = "WAREHOUSE_SEND_GAP_MS";
    static constexpr std::string_view kSendTimeoutKey = "WAREHOUSE_SEND_TIMEOUT_MS";
    static constexpr std::string_view kCachePeriodKey = "WAREHOUSE_CACHE_PERIOD_MS";
    static constexpr std::string_view kStopWaitKey = "WAREHOUSE_STOP_WAIT_MS";

    // Warehouse origin such as "https://dwh.example.com"; none: keep records, post nothing.
    std::optional<std::string> baseUrl;

    std::string packageId = "com.timbertubes.game";
    std::string productName = "Timber Tubes";
    std::string version = "0.1.0";
    std::string platform = "android";

    std::chrono::milliseconds startDelay{3000};   // from creating the client to its first flush
    std::chrono::milliseconds flushPeriod{1000};  // between flushes of each queue
    std::chrono::milliseconds sendGap{200};       // after every send attempt of the waiting queue
    std::chrono::milliseconds sendTimeout{5000};  // one post
    std::chrono::milliseconds cachePeriod{1000};  // pre-start cache replaying its calls
    // At a stop, how long the save waits for a send in flight, so that record is kept too.
    std::chrono::milliseconds stopWait{500};

    // Reads every key; a bad value is logged once and replaced by the default.
    static WarehouseSettings load(const platform::KeyValueStore& store);

    // "https://host[:port]" with an optional trailing "/", which is dropped; else none.
    static std::optional<std::string> parseOrigin(std::string_view text);
};

}  // namespace tt::analytics
