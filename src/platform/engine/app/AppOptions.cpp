/*
 * Turns two command-line texts into checked numbers, giving nullopt rather than a partly read or
 * out-of-range result.
 */
#include "platform/engine/app/AppOptions.h"

#include <charconv>

namespace tt::platform {

std::optional<std::pair<int, int>> parseSize(const std::string& text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) {
        return std::nullopt;
    }
    int w = 0;
    int h = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [p1, e1] = std::from_chars(begin, begin + x, w);
    auto [p2, e2] = std::from_chars(begin + x + 1, end, h);
    // Both parses must stop exactly at their boundary, so stray characters fail: "720x1280px"
    // leaves p2 at the 'p', and "7a0x1280" leaves p1 short of the separator.
    if (e1 != std::errc{} || e2 != std::errc{} || p1 != begin + x || p2 != end) {
        return std::nullopt;
    }
    constexpr int kMin = 16;
    constexpr int kMax = 8192;
    if (w < kMin || h < kMin || w > kMax || h > kMax) {
        return std::nullopt;
    }
    return std::make_pair(w, h);
}

std::optional<SafeAreaInsets> parseSafeArea(const std::string& text) {
    int values[4] = {};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 4; ++i) {
        auto [next, error] = std::from_chars(at, end, values[i]);
        if (error != std::errc{} || values[i] < 0 || values[i] > 4096) return std::nullopt;
        at = next;
        if (i < 3) {
            // A comma must follow the first three numbers, and after the fourth the text must be
            // used up: "0,0,88" fails here, "0,0,88,0," at the check after the loop.
            if (at == end || *at != ',') return std::nullopt;
            ++at;
        }
    }
    if (at != end) return std::nullopt;
    return SafeAreaInsets{values[0], values[1], values[2], values[3]};
}

}  // namespace tt::platform
