// Reminders through the game's own start-up: going to the background schedules a week of them
// in the saves, coming back cancels them, quitting schedules them again; `tubes reminders`
// lists what is scheduled.

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

using tt::test::ProcessResult;

// Each test gets its own empty `saves` and `scratch`. The game writes its schedule into `saves`
// and the tool later reads it from there, so a test's second run starts from what its first run
// left behind.
class Reminders : public testing::Test {
protected:
    // `now` sets the game's clock and the times in `script` count seconds from the start. Both
    // programs run with TZ=Europe/Berlin, so the delivery times the tool prints can be compared as
    // plain local times.
    ProcessResult game(const std::string& now, const std::string& script) {
        const auto file = scratch.path() / "reminders.script";
        std::ofstream(file) << script;
        return tt::test::runProgram(
            TT_GAME_BINARY,
            {"--headless", "--fixed-step", "--now", now, "--script", file.string(), "--data-dir",
             saves.path().string()},
            scratch.path(), {"SDL_AUDIODRIVER=dummy TZ=Europe/Berlin", ""});
    }
    ProcessResult tubes(std::vector<std::string> args) {
        args.insert(args.end(), {"--data-dir", saves.path().string()});
        return tt::test::runProgram(TT_TUBES_BINARY, args, scratch.path(),
                                    {"TZ=Europe/Berlin", ""});
    }
    // Returns a value, so it can only use EXPECT: ASSERT needs a void function. Unparsable output
    // comes back as an empty array and a missing "reminders" as null. Both have size 0, so the
    // caller's own size check stops the test before it indexes anything.
    nlohmann::json listed() {
        ProcessResult run = tubes({"reminders"});
        EXPECT_EQ(0, run.exitCode) << run.err;
        auto json = nlohmann::json::parse(run.out, nullptr, false);
        EXPECT_TRUE(json.is_object() && json["reminders"].is_array()) << run.out;
        return json.is_object() ? json["reminders"] : nlohmann::json::array();
    }
    tt::test::TempDir saves, scratch;
};

// The log lines from the first line holding `from` up to the next holding `to`, that hold `what`.
long linesBetween(const std::string& log, const std::string& from, const std::string& to,
                  const std::string& what) {
    const std::size_t start = log.find(from);
    // -1 rather than 0, so a test that expects no lines still fails when the starting line was
    // never logged.
    if (start == std::string::npos) return -1;
    const std::size_t end = log.find(to, start);
    // Without a later `to`, the part runs to the end of the log.
    const std::string part = log.substr(start, end == std::string::npos ? end : end - start);
    long count = 0;
    // Counts occurrences of `what`, which equals the number of lines as long as a line holds it
    // once.
    for (std::size_t at = part.find(what); at != std::string::npos; at = part.find(what, at + 1))
        ++count;
    return count;
}

// Compared as a set: the tests accept any of these titles on any day and do not fix which one
// comes when.
const std::set<std::string> kEnglishTitles = {"Your tubes are waiting", "A new level is ready",
                                              "Time for a short break?"};

// One reminder time, 19:00: leaving in the morning counts today's evening, leaving after it
// starts tomorrow. The quit at the end schedules the same days again from its own moment.
TEST_F(Reminders, GoingToTheBackgroundSchedulesTheDaysStillAhead) {
    struct Case {
        const char* now;
        long count;
        std::vector<const char*> dates;
    };
    // Both cases end on 5 January and cross the year's end. At 10:00 the 19:00 of 30 December is
    // still ahead, which gives 7 dates; at 20:00 it has passed, which leaves 6.
    for (const Case& c :
         {Case{"2026-12-30T10:00", 7,
               {"2026-12-30", "2026-12-31", "2027-01-01", "2027-01-02", "2027-01-03",
                "2027-01-04", "2027-01-05"}},
          Case{"2026-12-30T20:00", 6,
               {"2026-12-31", "2027-01-01", "2027-01-02", "2027-01-03", "2027-01-04",
                "2027-01-05"}}}) {
        SCOPED_TRACE(c.now);
        ProcessResult run = game(c.now, "0.5 pause\n1.0 quit\n");
        ASSERT_EQ(0, run.exitCode) << run.err;
        // The window closes at the first "Cancelled" after the registration, so only the pause's
        // scheduling is counted. What the quit schedules again comes later and would otherwise add
        // to the 7 or 6.
        EXPECT_EQ(c.count, linesBetween(run.err, "RegisterNotification", "Cancelled",
                                        "ScheduleNotification"))
            << run.err;
        // Read after the quit, so this is the schedule left in the saves. Its exact size also
        // shows that the quit replaced the pause's entries instead of adding to them.
        const nlohmann::json list = listed();
        // Must stop the test on a mismatch, since the loop below indexes `c.dates` by the list's
        // size.
        ASSERT_EQ(c.dates.size(), list.size()) << list.dump();
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(std::string(c.dates[i]) + "T19:00:00", list[i]["delivery"]);
            EXPECT_TRUE(kEnglishTitles.contains(list[i]["title"].get<std::string>()));
            EXPECT_EQ("Reminder", list[i]["group"]);
            EXPECT_EQ("icon_0", list[i]["smallIcon"]);
            EXPECT_EQ("icon_1", list[i]["largeIcon"]);
        }
    }
}

TEST_F(Reminders, ComingBackCancelsThemAll) {
    ProcessResult run = game("2026-12-30T10:00", "0.5 pause\n1.0 resume\n1.5 quit\n");
    ASSERT_EQ(0, run.exitCode) << run.err;
    const std::size_t back = run.err.find("CancelAllNotifications");
    ASSERT_NE(std::string::npos, back) << run.err;
    // Searched from `back` on, so a cancellation logged before the return does not count. The 7
    // are the evenings from 30 December to 5 January that the pause at 10:00 scheduled.
    EXPECT_NE(std::string::npos, run.err.find("Cancelled 7 scheduled notifications", back));
    // Between coming back and quitting nothing is scheduled.
    EXPECT_EQ(0, linesBetween(run.err, "CancelAllNotifications", "currentSecondInDay",
                              "ScheduleNotification"));
}

// The texts are the player's language's, the times the setting's.
TEST_F(Reminders, TextsInThePlayersLanguageAtTheSetTimes) {
    ASSERT_EQ(0, tubes({"store", "set", "KEY_LANGUGE", "French", "--type", "text"}).exitCode);
    ASSERT_EQ(0,
              tubes({"store", "set", "NOTIFICATION_TIMES", "9:00,20:30", "--type", "text"}).exitCode);
    ProcessResult run = game("2026-12-30T10:00", "0.5 pause\n1.0 quit\n");
    ASSERT_EQ(0, run.exitCode) << run.err;
    const nlohmann::json list = listed();
    // Seven days with two times make 14, less the 9:00 of 30 December, which has passed at 10:00.
    // The list therefore starts with that day's 20:30 and ends, at index 12, with the 20:30 of 5
    // January.
    ASSERT_EQ(13u, list.size()) << list.dump();
    EXPECT_EQ("2026-12-30T20:30:00", list[0]["delivery"]);
    EXPECT_EQ("2026-12-31T09:00:00", list[1]["delivery"]);
    EXPECT_EQ("2027-01-05T20:30:00", list[12]["delivery"]);
    const std::set<std::string> french = {"Vos tubes vous attendent", "Un nouveau niveau est prêt",
                                          "Une petite pause ?"};
    for (const auto& entry : list)
        EXPECT_TRUE(french.contains(entry["title"].get<std::string>())) << entry.dump();
}

TEST_F(Reminders, TheListIsEmptyBeforeAnyAndABrokenOneIsAFailure) {
    ProcessResult fresh = tubes({"reminders"});
    EXPECT_EQ(0, fresh.exitCode) << fresh.err;
    EXPECT_EQ("{\"reminders\":[]}\n", fresh.out);
    // Stored as text, so the tool accepts it; it only fails when the reminders command reads it as
    // JSON.
    ASSERT_EQ(0, tubes({"store", "set", "KEY_NOTIFICATION_SCHEDULE", "{oops", "--type", "text"})
                     .exitCode);
    ProcessResult broken = tubes({"reminders"});
    EXPECT_EQ(1, broken.exitCode);
    // Position 0 means the error output begins with this message. Standard output stays empty, so
    // a caller never gets half a list.
    EXPECT_EQ(0u, broken.err.find("tubes: KEY_NOTIFICATION_SCHEDULE"));
    EXPECT_TRUE(broken.out.empty());
}

}  // namespace
