// The colour table: any text gives a table or a refusal, never a crash; codes are unique and
// every code the table holds is found by Lookup with its own entry.

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/foundation/log/Log.h"
#include "play/view/ColorConfig.h"

namespace {

using tt::fuzz::require;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tt::platform::setLogLevel(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)tt::play::ParseHexColour(text);
    const auto table = tt::play::ColorConfig::Parse(text, "fuzz");
    if (!table) return 0;
    std::set<char16_t> codes;
    for (const auto& entry : table->entries()) {
        require(codes.insert(entry.code).second);
        const auto* found = table->Lookup(entry.code);
        require(found != nullptr && found->code == entry.code);
        for (float channel :
             {entry.liquidColor.r, entry.liquidColor.g, entry.liquidColor.b, entry.liquidColor.a})
            require(channel >= 0.0f && channel <= 1.0f);
    }
    return 0;
}
