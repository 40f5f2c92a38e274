// The remote configuration document: any answer body is either refused whole or applied key by
// key, and each known setting ends up holding exactly what the document gave it (the low 32
// bits of a whole number, a text as is) or stays untouched.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzCheck.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/AnalyticsSink.h"
#include "analytics/RemoteConfigKeys.h"
#include "platform/foundation/log/Log.h"
#include "platform/foundation/store/MemoryStore.h"

namespace {

using tt::fuzz::require;

// Works out the int the store should hold for a JSON value, or nothing when the value is not a
// whole number and the key must stay absent.
std::optional<int> expectedInt(const nlohmann::json& value) {
    std::int64_t number = 0;
    if (value.is_number_integer()) {
        number = value.get<std::int64_t>();
    } else if (value.is_number_unsigned()) {
        number = static_cast<std::int64_t>(value.get<std::uint64_t>());
    } else if (value.is_number_float()) {
        const double real = value.get<double>();
        // The limit sits just below 2^63, about 9.22e18, so the cast to a 64-bit integer cannot
        // overflow. 3.0 passes, 2.5 does not.
        if (!std::isfinite(real) || std::floor(real) != real || std::fabs(real) > 9.2e18)
            return std::nullopt;
        number = static_cast<std::int64_t>(real);
    } else {
        return std::nullopt;
    }
    // Going through unsigned types keeps the low 32 bits: 4294967297 becomes 1, and 4294967295
    // becomes -1.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(number)));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tt::platform::setLogLevel(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    tt::platform::MemoryStore store;
    tt::analytics::AnalyticsSink sink(std::nullopt);
    tt::analytics::AnalyticsManager manager(store, sink, nullptr, {});
    // A count rather than a flag, so a success signal raised twice for one answer also fails the
    // check.
    int loaded = 0;
    auto subscription = manager.loadConfigSuccess().Subscribe([&] { ++loaded; });

    manager.FetchComplete({true, body, {}});

    // With exceptions off, malformed text yields a discarded value, which is not an object. Broken
    // JSON and valid non-objects such as [1] therefore both count as refused.
    const auto document = nlohmann::json::parse(body, nullptr, false);
    const bool applied = document.is_object();
    require(loaded == (applied ? 1 : 0));
    for (const auto& key : tt::analytics::RemoteConfigKeys()) {
        const std::string name(key.name);
        const auto found = applied ? document.find(name) : document.end();
        const bool given = applied && found != document.end();
        if (key.kind == tt::analytics::RemoteConfigKey::Kind::Int) {
            const auto want = given ? expectedInt(*found) : std::nullopt;
            // The store is new for each input, so a key can be present only if this answer put it
            // there. A value of the wrong type must leave it absent.
            require(store.has(name) == want.has_value());
            if (want) require(store.getInt(name) == *want);
        } else {
            // Text keys get no conversion: the number 5 leaves the key absent, while the string
            // "5" is stored unchanged.
            const bool text = given && found->is_string();
            require(store.has(name) == text);
            if (text) require(store.getText(name) == found->get<std::string>());
        }
    }
    return 0;
}
