#pragma once

// Calendar dates in the device's time zone, for the day counters: a day is a calendar day,
// whatever its length in hours (a day across a clock change is still one day).

#include <chrono>
#include <functional>
#include <string>

namespace tt::analytics {

using WallClock = std::function<std::chrono::system_clock::time_point()>;

// The game's wall clock when none is given.
WallClock orSystemClock(WallClock clock);

// The local calendar day of a moment.
std::chrono::year_month_day LocalDate(std::chrono::system_clock::time_point moment);
// Local midnight at the start of a calendar day.
std::chrono::system_clock::time_point LocalMidnight(std::chrono::year_month_day date);
// Whole calendar days from one date to another (negative when `to` is earlier).
int DaysBetween(std::chrono::year_month_day from, std::chrono::year_month_day to);

}  // namespace tt::analytics
