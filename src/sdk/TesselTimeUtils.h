#pragma once

// Wall-clock helpers over the game's clock. All SDK millisecond times are UTC milliseconds
// since 1970-01-01.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tt::sdk {

class TesselTimeUtils {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static std::int64_t CurrentTimeMillis();
    static std::int64_t CurrentTimeSec();

    // "yyyy-MM-dd", month and day zero-padded.
    static std::string DateToString(std::chrono::year_month_day date);
    // The UTC calendar day of a time point.
    static std::string DateToString(TimePoint time);

    // ISO 8601 with offset, e.g. "2024-03-05T10:20:30.123+00:00" (always written in UTC).
    static std::string ToIso8601(TimePoint time);
    // Reads "yyyy-MM-ddTHH:mm:ss[.fraction](Z|+hh:mm|-hh:mm)"; nullopt when malformed.
    static std::optional<TimePoint> FromIso8601(std::string_view text);
};

}  // namespace tt::sdk
