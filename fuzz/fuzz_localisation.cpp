// Localisation tables: any text gives a table; no key is empty, and a table written back as
// CSV reads as the same table.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "localisation/LocalizeManager.h"
#include "platform/foundation/log/Log.h"
#include "sdk/game/GameLog.h"

namespace {

using tt::fuzz::require;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tt::platform::setLogLevel(spdlog::level::off);
    tt::sdk::GameLog::SetSink([](tt::sdk::GameLog::Level, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto table = tt::localisation::LocalizeManager::parseTable(text, "fuzz");
    std::string written;
    for (const auto& [key, value] : table) {
        require(!key.empty());
        written += tt::fuzz::quoteCsvCell(key) + "," + tt::fuzz::quoteCsvCell(value) + "\n";
    }
    require(tt::localisation::LocalizeManager::parseTable(written, "fuzz again") == table);
    (void)tt::localisation::formatText(text, "{0}");
    return 0;
}
