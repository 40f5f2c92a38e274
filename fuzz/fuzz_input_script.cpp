// Input scripts: any text is a script or a refusal with a reason; a script's events come out
// of take() once each, in time order, and every time is a finite number.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/engine/app/InputScript.h"

namespace {

using tt::fuzz::require;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = tt::platform::InputScript::parse(text, &error);
    if (!script) {
        require(!error.empty());
        return 0;
    }
    const std::size_t total = script->all().size();
    std::size_t taken = 0;
    double last = -INFINITY;
    for (const auto& event : script->all()) {
        require(std::isfinite(event.time));
        require(std::isfinite(event.x) && std::isfinite(event.y));
    }
    for (double t : {0.0, 1.0, 10.0, 1e9, static_cast<double>(INFINITY)}) {
        for (const auto& event : script->take(t)) {
            require(event.time >= last && event.time <= t + 1e-9);
            last = event.time;
            ++taken;
        }
    }
    require(taken == total && script->finished());
    return 0;
}
