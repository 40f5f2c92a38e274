/*
 * Converts between system-clock time points, counts since the epoch and date text, working in UTC.
 * The writers split a time point into calendar day and time of day with floor, and the reader
 * checks the text piece by piece before it builds a time point. Nothing here keeps state, so the
 * calls need no particular order. The current time comes from the platform's WallClock instead of
 * system_clock::now().
 */
#include "sdk/TesselTimeUtils.h"

#include <cctype>
#include <cstdio>

#include "platform/foundation/time/WallClock.h"

namespace tt::sdk {

using namespace std::chrono;

std::int64_t TesselTimeUtils::CurrentTimeMillis() {
    return duration_cast<milliseconds>(platform::WallClock::Now().time_since_epoch()).count();
}

std::int64_t TesselTimeUtils::CurrentTimeSec() {
    return duration_cast<seconds>(platform::WallClock::Now().time_since_epoch()).count();
}

std::string TesselTimeUtils::DateToString(year_month_day date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::string TesselTimeUtils::DateToString(TimePoint time) {
    return DateToString(year_month_day{floor<days>(time)});
}

std::string TesselTimeUtils::ToIso8601(TimePoint time) {
    auto ms = floor<milliseconds>(time);
    // floor instead of a truncating cast keeps the time of day non-negative before 1970: -1 ms
    // falls on 1969-12-31 and prints as 23:59:59.999.
    auto day = floor<days>(ms);
    year_month_day date{day};
    hh_mm_ss clock{ms - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03d+00:00",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()),
                  static_cast<int>(clock.subseconds().count()));
    return text;
}

namespace {

// Reads exactly count decimal digits starting at at. The bounds are checked here, so callers may
// pass a position past the end. On false, out may be unset or hold a partial number, so read it
// only after true.
bool digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

std::optional<TesselTimeUtils::TimePoint> TesselTimeUtils::FromIso8601(std::string_view text) {
    int y, mo, d, h, mi, s;
    // The length test must come before text[4] and the other direct indexing; 19 is the length of
    // "yyyy-MM-ddTHH:mm:ss".
    if (!digits(text, 0, 4, y) || text.size() < 19 || text[4] != '-' || !digits(text, 5, 2, mo) ||
        text[7] != '-' || !digits(text, 8, 2, d) || (text[10] != 'T' && text[10] != ' ') ||
        !digits(text, 11, 2, h) || text[13] != ':' || !digits(text, 14, 2, mi) || text[16] != ':' ||
        !digits(text, 17, 2, s)) {
        return std::nullopt;
    }
    year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // date.ok() rejects days such as 02-30. Second 60 is accepted for leap seconds and rolls over
    // in the sum below, so 23:59:60 becomes 00:00:00 of the next day.
    if (!date.ok() || h > 23 || mi > 59 || s > 60) return std::nullopt;

    std::size_t at = 19;
    nanoseconds fraction{0};
    if (at < text.size() && text[at] == '.') {
        ++at;
        // Nanoseconds that the first fraction digit is worth: ".25" adds 200000000 and then
        // 50000000. After nine digits the scale reaches 0, so further digits are accepted but add
        // nothing.
        std::int64_t scale = 100000000;
        std::size_t start = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            fraction += nanoseconds((text[at] - '0') * scale);
            scale /= 10;
            ++at;
        }
        if (at == start) return std::nullopt;
    }
    minutes offset{0};
    if (at < text.size() && (text[at] == 'Z' || text[at] == 'z')) {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        int oh, om;
        // The colon in the offset is optional. With at = 19, "+05:30" has its minutes at 23 and
        // moves at on by 6, while "+0530" has them at 22 and moves it by 5.
        bool colon = at + 3 < text.size() && text[at + 3] == ':';
        if (!digits(text, at + 1, 2, oh) || !digits(text, at + (colon ? 4 : 3), 2, om) || oh > 23 ||
            om > 59) {
            return std::nullopt;
        }
        offset = hours(oh) + minutes(om);
        if (text[at] == '-') offset = -offset;
        at += colon ? 6 : 5;
    } else {
        return std::nullopt;
    }
    // Trailing characters make the whole text malformed.
    if (at != text.size()) return std::nullopt;
    auto local = sys_days(date) + hours(h) + minutes(mi) + seconds(s) + fraction;
    // The offset is how far local time is ahead of UTC, so it is subtracted: 10:20+02:00 gives
    // 08:20 UTC.
    return time_point_cast<system_clock::duration>(local - offset);
}

}  // namespace tt::sdk
