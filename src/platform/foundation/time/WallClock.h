#pragma once

// The game's one source of wall time. Game and SDK code ask it for "now" instead of the system
// clock, so a run can be put on any moment (--now, tests) and dates come out the same every day.
// Log lines and file stamps keep the system clock. Safe from any thread.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tt::platform {

// 100-nanosecond ticks: the unit of stored dates, wide enough for years 1 to 9999.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// An instant (UTC).
using Instant = std::chrono::time_point<std::chrono::system_clock, Ticks>;
// A date-time on the local wall clock (the zone of TZ): use year_month_day{floor<days>(t)}
// and hh_mm_ss for its fields; arithmetic on it moves the wall clock, not the instant.
using LocalTime = std::chrono::local_time<Ticks>;

// The local wall-clock reading of an instant.
LocalTime ToLocal(Instant instant);
// The instant shown as this local reading. A reading skipped by a clock change is taken as the
// same wall time after the change; a reading shown twice is its first instant.
Instant FromLocal(LocalTime local);
// The seconds the local zone is ahead of UTC at that instant.
std::chrono::seconds UtcOffset(Instant instant);

// "YYYY-MM-DDTHH:MM" on the local wall clock; nullopt for anything else or a date that does
// not exist.
std::optional<LocalTime> ParseLocalMinute(std::string_view text);

// "YYYY-MM-DDTHH:MM:SS", the seconds whole.
std::string FormatLocal(LocalTime local);

class WallClock {
public:
    static Instant Now();
    static LocalTime NowLocal() { return ToLocal(Now()); }

    // The system clock (the default).
    static void UseSystem();
    // Starts at `start` and runs on with real time.
    static void RunFrom(Instant start);
    // Starts at `start` and moves only by Step (fixed-step runs and tests).
    static void StepFrom(Instant start);
    // Moves a stepping clock on; other clocks ignore it. Negative steps are ignored.
    static void Step(std::chrono::duration<double> elapsed);

    // Puts the clock on a --now text (ParseLocalMinute): stepping for a fixed-step run, else
    // running. False, with the clock unchanged, for a text that is not a local minute.
    static bool StartAt(std::string_view localMinute, bool stepping);

    // Puts the clock on `start` (stepping) for a scope, then restores the previous clock.
    class Scope {
    public:
        explicit Scope(Instant start);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::int64_t savedMode;
        std::int64_t savedBase;
        std::int64_t savedSteadyStart;
        std::int64_t savedStepped;
        double savedSteppedSeconds;
    };
};

}  // namespace tt::platform
