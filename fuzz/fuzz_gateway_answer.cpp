// The A/B gateway's answer: any body is either refused whole or read into a configuration that
// survives its own stored form unchanged, and applying it sets only fields of the right type.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzCheck.h"
#include "analytics/abtest/TesselConfig.h"
#include "platform/foundation/log/Log.h"

namespace {

using tt::fuzz::require;

bool sameConfig(const tt::analytics::ReceiveConfig& a, const tt::analytics::ReceiveConfig& b) {
    if (a.RunningAbTesting != b.RunningAbTesting || a.Configs.size() != b.Configs.size())
        return false;
    for (std::size_t i = 0; i < a.Configs.size(); ++i) {
        const auto& x = a.Configs[i];
        const auto& y = b.Configs[i];
        if (x.Name != y.Name || x.Value != y.Value || x.AbTesting != y.AbTesting) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tt::platform::setLogLevel(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const auto parsed = nlohmann::json::parse(body, nullptr, false);
    const auto answer = tt::analytics::ReceiveConfig::fromJson(parsed);
    if (!answer) return 0;

    // What the next start reads back from the store is what arrived.
    const auto again = tt::analytics::ReceiveConfig::fromJson(answer->toJson());
    require(again.has_value());
    require(sameConfig(*answer, *again));

    tt::analytics::WarehouseAbConfig config;
    const int before = config.sendGapMs();
    int expected = before;
    for (const auto& object : answer->Configs) {
        const bool taken = config.SetField(object.Name, object.Value);
        const auto& value = object.Value;
        const bool fits =
            object.Name == "SEND_GAP_MS" &&
            (value.is_number_unsigned()
                 ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX)
                 : value.is_number_integer() && value.get<std::int64_t>() >= INT32_MIN &&
                       value.get<std::int64_t>() <= INT32_MAX);
        require(taken == fits);
        if (fits) expected = static_cast<int>(value.get<std::int64_t>());
    }
    require(config.sendGapMs() == expected);

    // The testing values as the record header writes them.
    tt::analytics::TesselConfigClient client(std::nullopt, {});
    client.UpdateFromReceivedConfigObjList(answer->Configs);
    std::size_t testing = 0;
    for (const auto& object : answer->Configs) testing += object.AbTesting ? 1 : 0;
    require(client.TestingPairs().size() == testing);
    return 0;
}
