/*
 * Checks the conversions between local readings, instants and the stored date text, then the
 * helpers that keep such texts in a store, and last the wall clock they take the time from. Tests
 * that depend on a time zone set Europe/Berlin first, because its summer time gives both a skipped
 * and a repeated hour. The store test replaces the clock and sends the log to a file, so it can
 * count what was logged. That file is read only after logging to it has stopped.
 */
#include "platform/foundation/time/DateText.h"

#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "FoundationTestSupport.h"
#include "platform/foundation/log/Log.h"
#include "platform/foundation/store/MemoryStore.h"
#include "support/TempDir.h"

namespace tt::platform {
namespace {

using namespace std::chrono;

// Runs a test in one time zone and puts the old one back.
class ScopedZone {
public:
    // The member is built before this body runs, so tzset already sees the new TZ; without the
    // call the C library could go on using the zone it read earlier.
    explicit ScopedZone(const char* zone) : env("TZ", zone) { tzset(); }
    ~ScopedZone() { tzset(); }

private:
    test::ScopedEnv env;
};

// Puts a reading together from calendar parts without asking any zone, so it is only what a clock
// on the wall would show. A tick is 100 ns: 59 seconds plus 9999999 ticks is the last tick before
// the next minute.
LocalTime local(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0,
                std::int64_t ticks = 0) {
    return LocalTime{local_days{year{y} / mo / d}.time_since_epoch() + hours{h} + minutes{mi} +
                     seconds{s} + Ticks{ticks}};
}

// Goes through sys_days, so the expected instants do not depend on the TZ a test has set.
Instant utc(int y, unsigned mo, unsigned d, int h = 0, int mi = 0) {
    return Instant{sys_days{year{y} / mo / d}.time_since_epoch() + hours{h} + minutes{mi}};
}

TEST(DateText, LocalDateTimesSurviveTheStoredFormInBerlin) {
    ScopedZone zone("Europe/Berlin");
    struct Case {
        const char* what;
        LocalTime reading;
        hours offset;  // ahead of UTC; 0: not checked (local mean time, or today's zone)
    };
    // In 2024 Berlin skips 02:00 to 03:00 on 31 March and repeats that hour on 27 October. The
    // fixed readings keep clear of both hours, since there a reading does not stand for exactly
    // one instant and could not survive the round trip by itself.
    const Case cases[] = {
        {"year 1", local(1, 1, 1), hours{0}},
        {"leap day", local(2024, 2, 29, 12, 34, 56, 1234567), hours{1}},
        {"last winter second", local(2024, 3, 31, 1, 59, 59, 9999999), hours{1}},
        {"first summer minute", local(2024, 3, 31, 3, 0), hours{2}},
        {"last summer evening", local(2024, 10, 26, 23, 0), hours{2}},
        {"first winter morning", local(2024, 10, 27, 4, 0), hours{1}},
        {"far future", local(9999, 12, 31, 23, 59, 59), hours{1}},
        {"today", WallClock::NowLocal(), hours{0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Instant instant = FromLocal(c.reading);
        EXPECT_EQ(ToLocal(instant), c.reading);
        if (c.offset != hours{0}) {
            EXPECT_EQ(UtcOffset(instant), c.offset);
        }
        const std::string text = EncodeDate(instant);
        ASSERT_EQ(text.front(), '-');  // top bits 1 0: always negative
        const auto back = DecodeDate(text);
        ASSERT_TRUE(back.has_value()) << text;
        // Compared as an instant as well as a reading, since two different instants can share one
        // reading.
        EXPECT_EQ(*back, instant);
        EXPECT_EQ(ToLocal(*back), c.reading);
    }
}

TEST(DateText, BothInstantsOfARepeatedHourStayApart) {
    ScopedZone zone("Europe/Berlin");
    // 02:30 on 27 October 2024 happens twice: first in summer time, then in winter time.
    const Instant summer = utc(2024, 10, 27, 0, 30);
    // The clocks go back at 01:00 UTC. 00:30 UTC is still two hours behind Berlin and 01:30 UTC
    // only one, so both read 02:30.
    const Instant winter = utc(2024, 10, 27, 1, 30);
    EXPECT_EQ(ToLocal(summer), local(2024, 10, 27, 2, 30));
    EXPECT_EQ(ToLocal(winter), local(2024, 10, 27, 2, 30));
    // A reading alone cannot tell the two apart, and FromLocal settles on the earlier one. Code
    // that must keep the later instant has to carry the instant or its text, not the reading.
    EXPECT_EQ(FromLocal(local(2024, 10, 27, 2, 30)), summer);
    for (Instant instant : {summer, winter}) EXPECT_EQ(DecodeDate(EncodeDate(instant)), instant);
    EXPECT_NE(EncodeDate(summer), EncodeDate(winter));
}

TEST(DateText, AKnownPackedTextReadsBackAsLocalTime) {
    ScopedZone zone("Europe/Berlin");
    // 2024-01-01 00:00 UTC is 638396640000000000 ticks after year 1; with the top bits 1 0 set
    // the signed number is that minus 2^63.
    const auto decoded = DecodeDate("-8584975396854775808");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, utc(2024, 1, 1));
    EXPECT_EQ(ToLocal(*decoded), local(2024, 1, 1, 1, 0));
    EXPECT_EQ(EncodeDate(utc(2024, 1, 1)), "-8584975396854775808");
    // Year 1 in UTC is tick 0; a Berlin midnight of that day lies before it and still decodes.
    EXPECT_EQ(EncodeDate(utc(1, 1, 1)), "-9223372036854775808");
    // In year 1 the zone runs on local mean time, some 53 minutes ahead of UTC, so this midnight
    // falls before tick 0 and its tick count is negative.
    const Instant earlyMidnight = FromLocal(local(1, 1, 1));
    EXPECT_LT(earlyMidnight, utc(1, 1, 1));
    EXPECT_EQ(DecodeDate(EncodeDate(earlyMidnight)), earlyMidnight);
}

TEST(DateText, TextsThatAreNotAPackedLocalDateDoNotDecode) {
    // The text must be the whole signed number and nothing else. The value past the year 9999 is
    // the closest possible miss: adding 2^63 to -6067993060854775808 gives 3155378976000000000,
    // the first tick of the year 10000.
    const char* bad[] = {
        "",
        "abc",
        "638396640000000000",     // top bits 0 0: ticks with no zone
        "5250318620054607872",    // top bits 0 1: a UTC date, not this form
        " -8584975396854775808",  // spaces
        "-8584975396854775808 ",
        "+8584975396854775808",
        "-8584975396854775808x",
        "-99999999999999999999",  // beyond 64 bits
        "-6067993060854775808",   // top bits 1 0 but past the year 9999
        "1.5",
    };
    for (const char* text : bad) EXPECT_FALSE(DecodeDate(text).has_value()) << '"' << text << '"';
}

TEST(DateText, StoredDatesAreWrittenOnceAndAnUnreadableOneIsKeptAndLoggedOnce) {
    tt::test::TempDir dir;
    ASSERT_TRUE(logToFile(dir.path()));
    MemoryStore store;
    {
        WallClock::Scope clock(utc(2025, 6, 1, 8, 0));
        // The plain read reports a missing key and stores nothing, so the call after it is the one
        // that writes the date.
        EXPECT_EQ(ReadStoredDate(store, "KEY_A").state, StoredDate::State::Absent);
        EXPECT_EQ(ReadStoredDateOrStoreNow(store, "KEY_A"), utc(2025, 6, 1, 8, 0));
        // Thirty hours later the first stored time still comes back: the current time is written
        // only when the key is absent.
        WallClock::Step(hours{30});
        EXPECT_EQ(ReadStoredDateOrStoreNow(store, "KEY_A"), utc(2025, 6, 1, 8, 0));

        store.setText("KEY_BAD", "yesterday");
        store.setInt("KEY_NUMBER", 7);
        // Three rounds make nine reads of two bad values, and the log may still hold just one line
        // for each complaint. An int under the key counts as unreadable, and neither value is
        // replaced by the current time.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(ReadStoredDate(store, "KEY_BAD").state, StoredDate::State::Unreadable);
            EXPECT_FALSE(ReadStoredDateOrStoreNow(store, "KEY_BAD").has_value());
            EXPECT_FALSE(ReadStoredDateOrStoreNow(store, "KEY_NUMBER").has_value());
        }
        EXPECT_EQ(store.getText("KEY_BAD"), "yesterday");
        EXPECT_EQ(store.getInt("KEY_NUMBER"), 7);
    }
    // Closes the file first, so that the lines are in it when it is read back.
    stopLogFile();
    const std::string text = test::readFile(dir / std::string(kLogFileName));
    auto count = [&](const std::string& needle) {
        int n = 0;
        for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("The date under KEY_BAD"), 1) << text;
    EXPECT_EQ(count("The date under KEY_NUMBER"), 1) << text;
    EXPECT_EQ(count("\"KEY_NUMBER\" holds an int but is read as a text"), 1) << text;
    // Neither the missing date nor storing the first one is worth a log line.
    EXPECT_EQ(count("KEY_A"), 0) << text;
}

TEST(WallClock, ASteppingClockMovesOnlyWhenTold) {
    const Instant start = utc(2026, 12, 30, 4, 0);
    {
        WallClock::Scope clock(start);
        EXPECT_EQ(WallClock::Now(), start);
        // One sixtieth of a second is 166666.67 ticks, which reads as 166667. The step of minus
        // five seconds after it must change nothing, so this clock never runs backwards.
        WallClock::Step(duration<double>{1.0 / 60.0});
        WallClock::Step(duration<double>{-5.0});
        EXPECT_EQ(WallClock::Now(), start + round<Ticks>(duration<double>{1.0 / 60.0}));
        // A fixed-step run's frames: 13 s of them read 13 s, not a tick short of them.
        for (int frame = 1; frame < 13 * 60; ++frame) WallClock::Step(duration<double>{1.0 / 60.0});
        // The loop starts at 1 because one frame was stepped above, which makes 780 in all.
        // Rounding each frame by itself would give 780 x 166667 = 130000260 ticks, 260 too many,
        // and cutting each off would end 520 short. The fraction therefore has to be carried from
        // step to step.
        EXPECT_EQ(WallClock::Now(), start + seconds{13});
    }
    // Back on the system clock.
    const auto system = time_point_cast<Ticks>(system_clock::now());
    EXPECT_LT(abs(WallClock::Now() - system), minutes{1});
}

TEST(WallClock, TheNowOptionTextIsALocalMinute) {
    EXPECT_EQ(ParseLocalMinute("2024-02-29T23:59"), local(2024, 2, 29, 23, 59));
    EXPECT_EQ(ParseLocalMinute("0001-01-01T00:00"), local(1, 1, 1));
    // The form is fixed to the character: four digits for the year, two for the other parts, a T
    // between and no seconds. A sign in place of a digit is refused, as are the year 0 and 29
    // February outside a leap year.
    for (const char* bad : {"2023-02-29T10:00", "2024-13-01T10:00", "2024-01-01T24:00",
                            "2024-01-01T10:60", "2024-01-01 10:00", "2024-1-01T10:00",
                            "2024-01-01T10:00:00", "0000-01-01T00:00", "", "+024-01-01T10:00"})
        EXPECT_FALSE(ParseLocalMinute(bad).has_value()) << bad;
}

}  // namespace
}  // namespace tt::platform
