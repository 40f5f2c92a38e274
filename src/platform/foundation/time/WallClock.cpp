/*
 * Converts between UTC instants and local readings through the C library's zone rules, and keeps
 * one process-wide clock that follows the system, runs on from a chosen moment or moves by
 * explicit steps. The clock's methods share a single mutex-guarded state, and Now picks its
 * formula from the mode. StartAt chains the parts: it parses a text, turns it into an instant and
 * hands that to StepFrom or RunFrom.
 */
#include "platform/foundation/time/WallClock.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace tt::platform {

using namespace std::chrono;

namespace {

// Seconds from 0001-01-01 to 1970-01-01; time_t counts from the latter.
std::int64_t toTimeT(Instant instant) {
    // floor goes to the earlier second before 1970 too: -0.5 s gives -1, where a truncating cast
    // would give 0.
    return floor<seconds>(instant).time_since_epoch().count();
}

// Scope saves the mode as a plain std::int64_t, because the header does not know this enum, and
// casts it back.
enum class Mode : std::int64_t { System = 0, Running = 1, Stepping = 2 };

// base counts in Running and Stepping; steadyStart matters to Running alone, and the two step sums
// to Stepping. Hold lock for every access.
struct ClockState {
    std::mutex lock;
    Mode mode = Mode::System;
    Instant base{};
    steady_clock::time_point steadyStart{};
    Ticks stepped{0};
    // The steps' exact sum: truncating each 1/60 s step to whole ticks made the clock fall
    // behind its frames (a tap at 13 s read as 00:00:12).
    double steppedSeconds = 0.0;
};

// Built on first use, so code running during static initialisation can already ask for the time.
ClockState& state() {
    static ClockState s;
    return s;
}

}  // namespace

// The offset is looked up for this very instant, so it follows clock changes; a time localtime_r
// cannot convert counts as UTC.
seconds UtcOffset(Instant instant) {
    const std::time_t t = static_cast<std::time_t>(toTimeT(instant));
    std::tm local{};
    if (!localtime_r(&t, &local)) return seconds{0};
    return seconds{local.tm_gmtoff};
}

LocalTime ToLocal(Instant instant) {
    return LocalTime{instant.time_since_epoch() + UtcOffset(instant)};
}

Instant FromLocal(LocalTime local) {
    const auto wholeSeconds = floor<seconds>(local);
    // mktime knows whole seconds only. The floor keeps this remainder at zero or above, and it is
    // added back at the end.
    const Ticks fraction = local - wholeSeconds;
    const auto day = floor<days>(wholeSeconds);
    const year_month_day date{day};
    const hh_mm_ss clock{wholeSeconds - day};
    std::tm fields{};
    // tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    fields.tm_year = static_cast<int>(date.year()) - 1900;
    fields.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    fields.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    fields.tm_hour = static_cast<int>(clock.hours().count());
    fields.tm_min = static_cast<int>(clock.minutes().count());
    fields.tm_sec = static_cast<int>(clock.seconds().count());
    // A negative value makes mktime work out for itself whether summer time applies.
    fields.tm_isdst = -1;
    std::tm probe = fields;
    std::time_t t = std::mktime(&probe);
    // Of a reading shown twice, mktime may pick either instant: take the earlier one if it
    // shows the same reading.
    const Instant guess = Instant{seconds{t}};
    // When clocks go back from 03:00 to 02:00, 02:30 occurs twice, an hour apart. If mktime chose
    // the second, one hour earlier also reads 02:30 and wins; on an ordinary day it reads 01:30
    // and the guess stands.
    const Instant earlier = guess - hours{1};
    if (ToLocal(earlier) == LocalTime{wholeSeconds.time_since_epoch()}) return earlier + fraction;
    return guess + fraction;
}

std::optional<LocalTime> ParseLocalMinute(std::string_view text) {
    // YYYY-MM-DDTHH:MM
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':')
        return std::nullopt;
    // The digits are checked first because from_chars alone would accept "-5", or stop after the 5
    // of "5x" and call it a success.
    auto number = [&](std::size_t at, std::size_t count, int& out) {
        for (std::size_t i = at; i < at + count; ++i)
            if (text[i] < '0' || text[i] > '9') return false;
        return std::from_chars(text.data() + at, text.data() + at + count, out).ec == std::errc{};
    };
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    if (!number(0, 4, y) || !number(5, 2, mo) || !number(8, 2, d) || !number(11, 2, h) ||
        !number(14, 2, mi))
        return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)},
                              day{static_cast<unsigned>(d)}};
    // ok() refuses days such as 2023-02-29 but accepts year 0, hence the separate test.
    if (y < 1 || !date.ok() || h > 23 || mi > 59) return std::nullopt;
    return LocalTime{local_days{date}.time_since_epoch() + hours{h} + minutes{mi}};
}

std::string FormatLocal(LocalTime local) {
    const auto wholeSeconds = floor<seconds>(local);
    const auto day = floor<days>(wholeSeconds);
    const year_month_day date{day};
    const hh_mm_ss clock{wholeSeconds - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

bool WallClock::StartAt(std::string_view localMinute, bool stepping) {
    const auto local = ParseLocalMinute(localMinute);
    if (!local) return false;
    const Instant start = FromLocal(*local);
    if (stepping)
        StepFrom(start);
    else
        RunFrom(start);
    return true;
}

Instant WallClock::Now() {
    ClockState& s = state();
    std::lock_guard guard(s.lock);
    switch (s.mode) {
    case Mode::System:
        break;
    case Mode::Running:
        // Measured on the steady clock, so an adjustment of the system time does not make a
        // running clock jump.
        return s.base + duration_cast<Ticks>(steady_clock::now() - s.steadyStart);
    case Mode::Stepping:
        return s.base + s.stepped;
    }
    return time_point_cast<Ticks>(system_clock::now());
}

void WallClock::UseSystem() {
    ClockState& s = state();
    std::lock_guard guard(s.lock);
    s.mode = Mode::System;
}

void WallClock::RunFrom(Instant start) {
    ClockState& s = state();
    std::lock_guard guard(s.lock);
    s.mode = Mode::Running;
    s.base = start;
    s.steadyStart = steady_clock::now();
}

void WallClock::StepFrom(Instant start) {
    ClockState& s = state();
    std::lock_guard guard(s.lock);
    s.mode = Mode::Stepping;
    s.base = start;
    // Both sums restart together; a leftover in either would shift the new start, at once or at
    // the next Step.
    s.stepped = Ticks{0};
    s.steppedSeconds = 0.0;
}

void WallClock::Step(duration<double> elapsed) {
    // Written as a negation so that NaN is refused as well; once added, it would spoil the sum for
    // good.
    if (!(elapsed.count() > 0.0)) return;
    ClockState& s = state();
    std::lock_guard guard(s.lock);
    if (s.mode != Mode::Stepping) return;
    s.steppedSeconds += elapsed.count();
    // Rounded from the whole sum each time: 60 steps of 1/60 s give 10,000,000 ticks, while
    // cutting each to 166,666 would give 9,999,960.
    s.stepped = round<Ticks>(duration<double>{s.steppedSeconds});
}

WallClock::Scope::Scope(Instant start) {
    ClockState& s = state();
    {
        std::lock_guard guard(s.lock);
        savedMode = static_cast<std::int64_t>(s.mode);
        savedBase = s.base.time_since_epoch().count();
        savedSteadyStart = s.steadyStart.time_since_epoch().count();
        savedStepped = s.stepped.count();
        savedSteppedSeconds = s.steppedSeconds;
    }
    // StepFrom takes the same non-recursive mutex, so the block above must have released it.
    StepFrom(start);
}

// Restoring the old steadyStart means a Running clock also counts the time spent inside the scope.
// Nested scopes have to end in reverse order, or an outer state is overwritten by an inner one.
WallClock::Scope::~Scope() {
    ClockState& s = state();
    std::lock_guard guard(s.lock);
    s.mode = static_cast<Mode>(savedMode);
    s.base = Instant{Ticks{savedBase}};
    s.steadyStart = steady_clock::time_point{steady_clock::duration{savedSteadyStart}};
    s.stepped = Ticks{savedStepped};
    s.steppedSeconds = savedSteppedSeconds;
}

}  // namespace tt::platform
