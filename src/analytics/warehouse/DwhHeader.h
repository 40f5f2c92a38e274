#pragma once

#include <string>
#include <utility>
#include <vector>

#include "analytics/warehouse/WarehouseSettings.h"

namespace tt::analytics {

// The values every record copies into its header (`DwhMessage.Static`), filled once
// at SDK start and only read afterwards.
struct DwhHeader {
    std::string GameId;
    std::string GameName;
    std::string Platform;
    std::string AppVersion;
    std::string DeviceId;
    std::string AbTestingVariable;
    std::string AbTestingValue;
    std::string AccountId;
    int RetentionDay = 0;
    std::string SDKVersion = "2.0.4";
    std::string InstallDay;

    // What the start-up step gathers from the device, the retention counter and the A/B client.
    struct Sources {
        std::string deviceId;
        int retentionDay = 0;
        std::string installDay;  // "yyyy-MM-dd"
        std::string abTestName;  // empty: no test
        std::vector<std::pair<std::string, std::string>> abSettings;
    };

    static DwhHeader build(const WarehouseSettings& identity, const Sources& sources);

    // name ":" value, joined by "_"; empty without settings.
    static std::string
    joinAbSettings(const std::vector<std::pair<std::string, std::string>>& settings);
};

}  // namespace tt::analytics
