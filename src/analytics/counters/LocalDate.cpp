/*
 * Converts between moments and local calendar days through the platform's time zone functions,
 * casting between its tick length and that of system_clock on the way.
 */
#include "analytics/counters/LocalDate.h"

#include "platform/foundation/time/WallClock.h"

namespace tt::analytics {

using std::chrono::system_clock;

WallClock orSystemClock(WallClock clock) {
    if (clock) return clock;
    return [] {
        return std::chrono::time_point_cast<system_clock::duration>(platform::WallClock::Now());
    };
}

std::chrono::year_month_day LocalDate(system_clock::time_point moment) {
    const auto local = platform::ToLocal(std::chrono::time_point_cast<platform::Ticks>(moment));
    // Floor rounds towards the past, so a local time one hour before the epoch falls on day -1;
    // truncation would give day 0.
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(local)};
}

system_clock::time_point LocalMidnight(std::chrono::year_month_day date) {
    const platform::LocalTime midnight{std::chrono::local_days{date}.time_since_epoch()};
    return std::chrono::time_point_cast<system_clock::duration>(platform::FromLocal(midnight));
}

int DaysBetween(std::chrono::year_month_day from, std::chrono::year_month_day to) {
    // From 28 February to 1 March is 2 in a leap year, otherwise 1.
    return static_cast<int>((std::chrono::sys_days{to} - std::chrono::sys_days{from}).count());
}

}  // namespace tt::analytics
