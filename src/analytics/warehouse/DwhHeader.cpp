/*
 * Assembles the header values from the app's identity and the start-up sources, lower-casing the
 * identity texts and flattening the A/B settings into one string.
 */
#include "analytics/warehouse/DwhHeader.h"

#include <algorithm>
#include <cctype>

namespace tt::analytics {

namespace {
std::string lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

DwhHeader DwhHeader::build(const WarehouseSettings& identity, const Sources& sources) {
    DwhHeader header;
    header.GameId = lower(identity.packageId);
    header.GameName = lower(identity.productName);
    header.Platform = lower(identity.platform);
    header.AppVersion = lower(identity.version);
    header.DeviceId = lower(sources.deviceId);
    // The account id repeats the device id after lower-casing, so the two are equal.
    header.AccountId = header.DeviceId;
    header.RetentionDay = sources.retentionDay;
    header.InstallDay = sources.installDay;
    header.AbTestingVariable = sources.abTestName;
    header.AbTestingValue = joinAbSettings(sources.abSettings);
    return header;
}

std::string
DwhHeader::joinAbSettings(const std::vector<std::pair<std::string, std::string>>& settings) {
    std::string joined;
    bool first = true;
    for (const auto& [name, value] : settings) {
        // The separator goes before every pair but the first: (a, 1) and (b, 2) give "a:1_b:2".
        if (!first) {
            joined += '_';
        }
        first = false;
        joined += name;
        joined += ':';
        joined += value;
    }
    return joined;
}

}  // namespace tt::analytics
