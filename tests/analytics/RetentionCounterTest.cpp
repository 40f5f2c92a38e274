// Days since the first launch on calendar dates, one record per day, through real SDK start-ups
// on one store.

#include "analytics/counters/RetentionCounter.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/counters/LocalDate.h"
#include "platform/foundation/store/MemoryStore.h"
#include "platform/foundation/time/WallClock.h"
#include "sdk/TesselMain.h"
#include "sdk/TesselRuntime.h"

namespace tt::analytics {
namespace {

using namespace std::chrono;

// The zone of a test, restored afterwards.
class Zone {
public:
    explicit Zone(const char* tz) {
        if (const char* old = std::getenv("TZ")) saved = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~Zone() {
        if (saved) {
            setenv("TZ", saved->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> saved;
};

// That reading of the local wall clock.
system_clock::time_point localAt(int y, unsigned m, unsigned d, int hour, int minute) {
    const platform::LocalTime local{
        (local_days{year_month_day{year{y}, month{m}, day{d}}} + hours(hour) + minutes(minute))
            .time_since_epoch()};
    return time_point_cast<system_clock::duration>(platform::FromLocal(local));
}

struct Sent {
    int day;
    std::string date;
};

TEST(RetentionCounter, CountsCalendarDaysAndSendsOncePerDay) {
    Zone zone("Europe/Berlin");
    struct Run {
        system_clock::time_point at;
        std::optional<int> sentDay;  // none: no record
    };
    const Run runs[] = {
        {localAt(2024, 3, 30, 23, 30), 0},             // first launch
        {localAt(2024, 3, 30, 23, 50), std::nullopt},  // same day again
        {localAt(2024, 3, 31, 23, 30), 1},  // a day of 23 hours (clocks forward): one day
        {localAt(2024, 4, 2, 0, 10), 3},    // first run two calendar days later
        {localAt(2024, 4, 2, 22, 0), std::nullopt},
        {localAt(2024, 10, 27, 12, 0), 211},  // across the autumn change as well
    };
    platform::MemoryStore store;
    for (const auto& run : runs) {
        // The record goes out when the app stops running at the latest; catch it at quit.
        std::vector<Sent> sent;
        {
            sdk::TesselRuntime runtime(store);
            auto counter = std::make_shared<RetentionCounter>([at = run.at] { return at; },
                                                              [&sent](int day, std::string date) {
                                                                  sent.push_back({day, date});
                                                              });
            counter->Init();
            runtime.update(1.0);
            EXPECT_TRUE(sent.empty()) << "sent before the SDK is ready";
            EXPECT_EQ(counter->RetentionChanged(), run.sentDay.has_value());
            if (run.sentDay) {
                EXPECT_EQ(counter->Retention(), *run.sentDay);
            }
            EXPECT_EQ(counter->InstallDay(), "2024-03-30");
            sdk::TesselMain::Init();
            for (int frame = 0; frame < 200 && sent.empty() && run.sentDay; ++frame) {
                runtime.update(1.0);
                std::this_thread::sleep_for(milliseconds(2));
            }
        }
        if (run.sentDay) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].day, *run.sentDay);
            EXPECT_EQ(sent[0].date, "2024-03-30");
        } else {
            EXPECT_TRUE(sent.empty());
        }
    }
}

TEST(LocalDate, DaysBetweenCalendarDates) {
    Zone zone("America/New_York");
    const auto before = LocalDate(localAt(2024, 3, 9, 23, 59));
    const auto after = LocalDate(localAt(2024, 3, 10, 23, 59));
    EXPECT_EQ(DaysBetween(before, after), 1);
    EXPECT_EQ(DaysBetween(after, before), -1);
    EXPECT_EQ(
        DaysBetween(LocalDate(localAt(2024, 2, 28, 12, 0)), LocalDate(localAt(2024, 3, 1, 12, 0))),
        2);  // a leap year
}

}  // namespace
}  // namespace tt::analytics
