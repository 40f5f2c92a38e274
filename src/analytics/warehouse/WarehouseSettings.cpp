/*
 * Builds the settings from a store, starting from the built-in defaults and overwriting a field
 * only with a usable value. Texts and times go through readers that get the field's current value
 * as fallback, while the base URL has no default and must pass parseOrigin.
 */
#include "analytics/warehouse/WarehouseSettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "analytics/warehouse/WarehouseLog.h"

namespace tt::analytics {

namespace {

std::string readText(const platform::KeyValueStore& store, std::string_view key,
                     const std::string& fallback) {
    if (!store.has(key)) {
        return fallback;
    }
    std::string value = store.getText(key);
    if (value.find_first_not_of(" \t\r\n") == std::string::npos) {
        WarehouseLog::warning(std::string("Setting ") + std::string(key) + " is empty, using " +
                              fallback);
        return fallback;
    }
    return value;
}

std::chrono::milliseconds readMillis(const platform::KeyValueStore& store, std::string_view key,
                                     std::chrono::milliseconds fallback) {
    if (!store.has(key)) {
        return fallback;
    }
    // Passing -1 as the store's own fallback lets one test catch both that and a stored negative
    // time. Zero is accepted.
    const int value = store.getInt(key, -1);
    if (value < 0) {
        WarehouseLog::warning(std::string("Setting ") + std::string(key) +
                              " is not a time, using " + std::to_string(fallback.count()));
        return fallback;
    }
    return std::chrono::milliseconds(value);
}

bool hostChar(char c) {
    // The cast matters: isalnum is undefined for a negative char, which a byte outside ASCII can
    // be.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-';
}

}  // namespace

std::optional<std::string> WarehouseSettings::parseOrigin(std::string_view text) {
    constexpr std::string_view scheme = "https://";
    if (text.size() <= scheme.size()) {
        return std::nullopt;
    }
    std::string lowered(text.substr(0, scheme.size()));
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lowered != scheme) {
        return std::nullopt;
    }
    std::string_view rest = text.substr(scheme.size());
    // Only one slash is dropped; a second one, or a path, stays in rest and fails the host or port
    // test below.
    if (!rest.empty() && rest.back() == '/') {
        rest.remove_suffix(1);
    }
    const auto colon = rest.find(':');
    // Without a colon the position is npos, so the host is all of rest.
    const std::string_view host = rest.substr(0, colon);
    if (host.empty() || !std::all_of(host.begin(), host.end(), hostChar) || host.front() == '.' ||
        host.front() == '-') {
        return std::nullopt;
    }
    if (colon != std::string_view::npos) {
        const std::string_view port = rest.substr(colon + 1);
        int number = 0;
        // from_chars stops at the first character that isn't part of the number, so the end test
        // refuses 80x, and a number too big for int comes back as an error. Port 443 passes, 0 and
        // 70000 don't.
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
        if (port.empty() || error != std::errc() || end != port.data() + port.size() ||
            number < 1 || number > 65535) {
            return std::nullopt;
        }
    }
    return std::string(scheme) + std::string(rest);
}

WarehouseSettings WarehouseSettings::load(const platform::KeyValueStore& store) {
    WarehouseSettings settings;
    if (store.has(kBaseUrlKey)) {
        const std::string text = store.getText(kBaseUrlKey);
        settings.baseUrl = parseOrigin(text);
        // An empty entry also leaves baseUrl unset, but without the warning; text of spaces alone
        // does warn.
        if (!settings.baseUrl && !text.empty()) {
            WarehouseLog::warning(std::string("Setting ") + std::string(kBaseUrlKey) +
                                  " is not an https origin; warehouse records are kept, not sent");
        }
    }
    settings.packageId = readText(store, kPackageIdKey, settings.packageId);
    settings.productName = readText(store, kProductNameKey, settings.productName);
    settings.version = readText(store, kVersionKey, settings.version);
    settings.platform = readText(store, kPlatformKey, settings.platform);
    settings.startDelay = readMillis(store, kStartDelayKey, settings.startDelay);
    settings.flushPeriod = readMillis(store, kFlushPeriodKey, settings.flushPeriod);
    settings.sendGap = readMillis(store, kSendGapKey, settings.sendGap);
    settings.sendTimeout = readMillis(store, kSendTimeoutKey, settings.sendTimeout);
    settings.cachePeriod = readMillis(store, kCachePeriodKey, settings.cachePeriod);
    settings.stopWait = readMillis(store, kStopWaitKey, settings.stopWait);
    return settings;
}

}  // namespace tt::analytics
