// JSON text: parsing never throws or recurses without bound, and a parsed document written
// out and read again is the same document, written the same way.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/foundation/json/Json.h"
#include "platform/foundation/log/Log.h"

namespace {

using tt::fuzz::require;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tt::platform::setLogLevel(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = tt::platform::parseJson(text, "fuzz");
    if (!parsed) return 0;
    const std::string once = tt::platform::dumpJson(*parsed);
    const auto again = tt::platform::parseJson(once, "fuzz again");
    require(again.has_value());
    require(tt::platform::dumpJson(*again) == once);
    if (parsed->is_object()) {
        // The typed readers answer for any key, whatever it holds.
        for (const auto& [key, value] : parsed->items()) {
            (void)value;
            (void)tt::platform::jsonField<int>(*parsed, key);
            (void)tt::platform::jsonField<std::int64_t>(*parsed, key);
            (void)tt::platform::jsonField<float>(*parsed, key);
            (void)tt::platform::jsonField<std::string>(*parsed, key);
            (void)tt::platform::jsonValue<bool>(*parsed, key, false, "fuzz");
        }
    }
    return 0;
}
