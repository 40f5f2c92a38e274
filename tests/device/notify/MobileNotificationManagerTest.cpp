// The week of reminders: which days and times are scheduled from a departure, across clock
// changes, and what the app's lifecycle does with them.

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZoneScope.h"
#include "device/notify/MobileNotificationManager.h"
#include "platform/foundation/notify/LocalNotifications.h"

namespace tt::device {
namespace {

using namespace std::chrono;
using platform::FormatLocal;
using platform::Instant;
using platform::ToLocal;

Instant at(const char* localSecond) {
    // "YYYY-MM-DDTHH:MM[:SS]" on the local clock.
    std::string text(localSecond);
    int extra = 0;
    if (text.size() == 19) {
        extra = std::stoi(text.substr(17));
        text.resize(16);
    }
    auto local = platform::ParseLocalMinute(text);
    EXPECT_TRUE(local.has_value()) << localSecond;
    return platform::FromLocal(*local + seconds{extra});
}

std::vector<std::string> localTimes(const std::vector<platform::LocalNotification>& list) {
    std::vector<std::string> out;
    for (const auto& n : list) out.push_back(FormatLocal(ToLocal(n.deliveryTime)));
    return out;
}

struct Fixture {
    platform::RecordingNotifications service;
    MobileNotificationManager manager{service, [](std::string_view key) {
                                          return "text of " + std::string(key);
                                      },
                                      7u};
    Fixture(std::vector<NotificationTime> times) {
        manager.notificationTimes = std::move(times);
        manager.notificationMessages = {{"t0", "b0"}, {"t1", "b1"}, {"t2", "b2"}};
        manager.OnFirstFrame();
    }
};

TEST(MobileNotificationManager, AWeekFromTheDepartureSkipsOnlyTheTimesPassedToday) {
    test::ZoneScope zone("Europe/Berlin");
    struct Case {
        const char* leaving;
        std::vector<NotificationTime> times;
        std::vector<std::string> expected;  // first and last, and the count below
        std::size_t count;
    };
    const std::vector<Case> cases = {
        {"2026-06-10T10:00", {{9, 0}, {20, 30}},
         {"2026-06-10T20:30:00", "2026-06-11T09:00:00", "2026-06-16T20:30:00"}, 13},
        // Leaving on the minute: today's 20:30 is no longer ahead (offset 0).
        {"2026-06-10T20:30:00", {{9, 0}, {20, 30}},
         {"2026-06-11T09:00:00", "2026-06-11T20:30:00", "2026-06-16T20:30:00"}, 12},
        // A second before it still counts.
        {"2026-06-10T20:29:59", {{9, 0}, {20, 30}},
         {"2026-06-10T20:30:00", "2026-06-11T09:00:00", "2026-06-16T20:30:00"}, 13},
        {"2026-06-10T10:00", {{19, 0}},
         {"2026-06-10T19:00:00", "2026-06-11T19:00:00", "2026-06-16T19:00:00"}, 7},
        {"2026-06-10T20:00", {{19, 0}},
         {"2026-06-11T19:00:00", "2026-06-12T19:00:00", "2026-06-16T19:00:00"}, 6},
        // The fractions of a stored time of day are dropped.
        {"2026-06-10T10:00", {{19.9f, 30.7f}},
         {"2026-06-10T19:30:00", "2026-06-11T19:30:00", "2026-06-16T19:30:00"}, 7},
        {"2026-06-10T10:00", {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leaving);
        Fixture f(c.times);
        platform::WallClock::Scope clock(at(c.leaving));
        f.manager.ScheduleAll();
        const auto times = localTimes(f.service.scheduled);
        ASSERT_EQ(c.count, times.size());
        if (c.count == 0) continue;
        EXPECT_EQ(c.expected[0], times.front());
        EXPECT_EQ(c.expected[1], times[1]);
        EXPECT_EQ(c.expected[2], times.back());
        for (const auto& n : f.service.scheduled) {
            EXPECT_EQ("Reminder", n.group);
            EXPECT_EQ("icon_0", n.smallIcon);
            EXPECT_EQ("icon_1", n.largeIcon);
            EXPECT_FALSE(n.badge.has_value());
            EXPECT_FALSE(n.reschedule);
            EXPECT_EQ(0u, n.title.find("text of t"));
            EXPECT_EQ(0u, n.body.find("text of b"));
        }
    }
}

// Each day's reminder stays on its wall time across a clock change (adding 86400 s would
// move it by an hour); a time the clock skips moves to the next minute that exists.
TEST(MobileNotificationManager, ClockChangesKeepTheWallTime) {
    test::ZoneScope zone("Europe/Berlin");
    {  // 2027-03-28: 02:00 -> 03:00
        Fixture f({{2, 30}, {19, 0}});
        platform::WallClock::Scope clock(at("2027-03-25T10:00"));
        f.manager.ScheduleAll();
        const auto times = localTimes(f.service.scheduled);
        ASSERT_EQ(13u, times.size());
        EXPECT_EQ("2027-03-25T19:00:00", times[0]);
        EXPECT_EQ("2027-03-27T19:00:00", times[4]);
        EXPECT_EQ("2027-03-28T03:00:00", times[5]);
        EXPECT_EQ("2027-03-28T19:00:00", times[6]);
        EXPECT_EQ("2027-03-29T02:30:00", times[7]);
        EXPECT_EQ("2027-03-31T19:00:00", times.back());
        // One hour less between the two evenings around the change.
        EXPECT_EQ(hours{23}, duration_cast<hours>(f.service.scheduled[6].deliveryTime -
                                                  f.service.scheduled[4].deliveryTime));
    }
    {  // 2026-10-25: 03:00 -> 02:00; a time shown twice is its first instant
        Fixture f({{2, 30}});
        platform::WallClock::Scope clock(at("2026-10-24T10:00"));
        f.manager.ScheduleAll();
        ASSERT_EQ(6u, f.service.scheduled.size());
        EXPECT_EQ("2026-10-25T02:30:00", FormatLocal(ToLocal(f.service.scheduled[0].deliveryTime)));
        EXPECT_EQ(hours{2}, platform::UtcOffset(f.service.scheduled[0].deliveryTime));
        EXPECT_EQ(hours{25}, duration_cast<hours>(f.service.scheduled[1].deliveryTime -
                                                  f.service.scheduled[0].deliveryTime));
    }
}

// The message is drawn before today's passed time is skipped, so the draws line up with a
// departure earlier in the day.
TEST(MobileNotificationManager, ASkippedTimeStillTakesItsDraw) {
    test::ZoneScope zone("UTC");
    Fixture morning({{19, 0}});
    Fixture evening({{19, 0}});
    {
        platform::WallClock::Scope clock(at("2026-06-10T10:00"));
        morning.manager.ScheduleAll();
    }
    {
        platform::WallClock::Scope clock(at("2026-06-10T20:00"));
        evening.manager.ScheduleAll();
    }
    ASSERT_EQ(7u, morning.service.scheduled.size());
    ASSERT_EQ(6u, evening.service.scheduled.size());
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(morning.service.scheduled[i + 1].body, evening.service.scheduled[i].body);
}

TEST(MobileNotificationManager, NoMessagesOrNoDaysScheduleNothing) {
    test::ZoneScope zone("UTC");
    platform::WallClock::Scope clock(at("2026-06-10T10:00"));
    Fixture noMessages({{19, 0}});
    noMessages.manager.notificationMessages.clear();
    noMessages.manager.ScheduleAll();
    EXPECT_TRUE(noMessages.service.scheduled.empty());
    for (int days : {0, -1}) {
        Fixture f({{19, 0}});
        f.manager.notificationDays = days;
        f.manager.ScheduleAll();
        EXPECT_TRUE(f.service.scheduled.empty()) << days;
    }
}

TEST(MobileNotificationManager, LeavingSchedulesAndComingBackCancelsEverything) {
    test::ZoneScope zone("UTC");
    platform::RecordingNotifications service;
    MobileNotificationManager manager(service, [](std::string_view key) { return std::string(key); });
    manager.notificationTimes = {{19, 0}};
    manager.notificationMessages = {{"t", "b"}};
    manager.channelTitle = "Timber Tubes";

    // Coming back before the service is set up has nothing to cancel.
    manager.OnResume();
    EXPECT_EQ(0, service.cancels);
    manager.OnFirstFrame();
    ASSERT_TRUE(service.Initialized());
    ASSERT_EQ(1u, service.channels.size());
    EXPECT_EQ("Reminder", service.channels[0].id);
    EXPECT_EQ("Timber Tubes", service.channels[0].title);
    EXPECT_EQ("Timber Tubes notifications", service.channels[0].description);
    EXPECT_EQ(1, service.cancels);
    EXPECT_EQ(1, service.dismissals);

    {
        platform::WallClock::Scope clock(at("2026-06-10T10:00"));
        manager.OnPause();
        EXPECT_EQ(7u, service.scheduled.size());
    }
    {  // one falls due while away and is shown; coming back clears it and the rest
        platform::WallClock::Scope clock(at("2026-06-10T19:00"));
        manager.Update();
        EXPECT_EQ(1u, service.shown.size());
        EXPECT_EQ(6u, service.scheduled.size());
        manager.OnResume();
        EXPECT_TRUE(service.scheduled.empty());
        EXPECT_TRUE(service.shown.empty());
    }
    {  // quitting schedules afresh from the quit, replacing what was there
        platform::WallClock::Scope clock(at("2026-06-10T20:00"));
        manager.OnPause();
        EXPECT_EQ(6u, service.scheduled.size());
        manager.OnQuit();
        EXPECT_EQ(6u, service.scheduled.size());
        EXPECT_EQ("2026-06-11T19:00:00", FormatLocal(ToLocal(service.scheduled[0].deliveryTime)));
    }
    // Focus coming back cancels too; losing it does nothing.
    manager.OnFocus(false);
    EXPECT_EQ(6u, service.scheduled.size());
    manager.OnFocus(true);
    EXPECT_TRUE(service.scheduled.empty());
}

TEST(MobileNotificationManager, TimesOfDayFromTheSetting) {
    struct Case {
        const char* text;
        std::optional<std::vector<std::pair<int, int>>> times;
    };
    const std::vector<Case> cases = {
        {"19:00", {{{19, 0}}}},
        {"9:00,20:30", {{{9, 0}, {20, 30}}}},
        {"00:00,23:59", {{{0, 0}, {23, 59}}}},
        {"", {{}}},
        {"24:00", std::nullopt},
        {"19:60", std::nullopt},
        {"19", std::nullopt},
        {"19:0", std::nullopt},
        {"19:00,", std::nullopt},
        {",19:00", std::nullopt},
        {"19:00 ,20:00", std::nullopt},
        {"-1:00", std::nullopt},
        {"123:00", std::nullopt},
        {"1a:00", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = ParseNotificationTimes(c.text);
        ASSERT_EQ(c.times.has_value(), parsed.has_value());
        if (!parsed) continue;
        ASSERT_EQ(c.times->size(), parsed->size());
        for (std::size_t i = 0; i < parsed->size(); ++i) {
            EXPECT_EQ((*c.times)[i].first, (*parsed)[i].hour);
            EXPECT_EQ((*c.times)[i].second, (*parsed)[i].minute);
        }
    }
}

}  // namespace
}  // namespace tt::device
