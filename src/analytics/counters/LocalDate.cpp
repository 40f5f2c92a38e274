#include "analytics/counters/LocalDate.h"

#include <ctime>

namespace tt::analytics {

WallClock orSystemClock(WallClock clock) {
    if (clock) return clock;
    return [] { return std::chrono::system_clock::now(); };
}

std::chrono::year_month_day LocalDate(std::chrono::system_clock::time_point moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

std::chrono::system_clock::time_point LocalMidnight(std::chrono::year_month_day date) {
    std::tm local{};
    local.tm_year = static_cast<int>(date.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    local.tm_isdst = -1;  // let the zone decide whether summer time applies that day
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

int DaysBetween(std::chrono::year_month_day from, std::chrono::year_month_day to) {
    return static_cast<int>((std::chrono::sys_days{to} - std::chrono::sys_days{from}).count());
}

}  // namespace tt::analytics
