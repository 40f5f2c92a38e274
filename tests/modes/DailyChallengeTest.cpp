/*
 * Checks the record of won days and the game mode that plays by it, from the stored text up to the
 * level number. The first fixture writes to a real SQLite file and can drop and rebuild both store
 * and record, so a test sees just what was written. The second one hands its own record to the
 * mode, so a win reported through ShowVictory lands in the record the test then reads. Tests that
 * depend on today set the wall clock in a scope before they ask the record anything.
 */
#include "modes/DailyChallengeData.h"

#include <memory>

#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "modes/DailyChallengeMode.h"
#include "platform/foundation/store/SqliteStore.h"
#include "platform/foundation/time/DateText.h"
#include "support/TempDir.h"

namespace tt::modes::test {
namespace {

using namespace std::chrono;

// Goes through local time, so the calendar day a test expects does not depend on the machine's
// time zone. The hour is added to the day's midnight: atLocal(2024, 2, 28, 23) is 23:00 on 28
// February, and a caller adds minutes itself.
platform::Instant atLocal(int y, unsigned m, unsigned d, int h = 12) {
    return platform::FromLocal(
        platform::LocalTime{local_days{year{y} / m / d}.time_since_epoch() + hours{h}});
}

// A real store file, reopened to see what survives a restart.
class DailyData : public ::testing::Test {
protected:
    void SetUp() override { reopen(); }
    // The record is built on the store, so it is dropped first; then the store is released before
    // the same file is opened again. What a test reads afterwards can only come from the file.
    void reopen() {
        daily.reset();
        store.reset();
        store = platform::SqliteStore::open(dir / "saves.db");
        // The next line dereferences the store, so a failed open has to end here.
        ASSERT_TRUE(store);
        daily = std::make_unique<DailyChallengeData>(*store);
    }

    // Declared first and so destroyed last: the record goes, then the store, and the folder with
    // the database file after both.
    tt::test::TempDir dir;
    std::unique_ptr<platform::SqliteStore> store;
    std::unique_ptr<DailyChallengeData> daily;
};

TEST_F(DailyData, DaysWonCountTowardsTheNextLevelAndSurviveARestart) {
    EXPECT_EQ(daily->dayDailyChallenge(), 0);
    EXPECT_TRUE(daily->CompleteDay(3, 6, 2024));
    EXPECT_TRUE(daily->CompleteDay(4, 6, 2024));
    EXPECT_TRUE(daily->CompleteDay(10, 5, 2024));
    // The count runs over all months: two days in June and one in May make 3.
    EXPECT_EQ(daily->dayDailyChallenge(), 3);
    // A day won again is stored again but not counted twice.
    EXPECT_TRUE(daily->CompleteDay(4, 6, 2024));
    EXPECT_EQ(daily->dayDailyChallenge(), 3);
    // Months stand in the order of their first win, not of the calendar, so June comes before May.
    // The keys within an entry are sorted by name, and the second win of 4 June has left no trace.
    EXPECT_EQ(store->getText(DailyChallengeData::kDataKey),
              R"({"monthChallenges":[{"days":[3,4],"month":6,"year":2024},)"
              R"({"days":[10],"month":5,"year":2024}]})");
    reopen();
    EXPECT_EQ(daily->dayDailyChallenge(), 3);
    EXPECT_TRUE(daily->CheckDayComplete(4, 6, 2024));
    EXPECT_FALSE(daily->CheckDayComplete(5, 6, 2024));
    // A month's stars are its won days, here the 3rd and 4th. July has no entry at all and reads
    // as 0 stars and not complete.
    EXPECT_EQ(daily->GetStarMonthComplete(6, 2024), 2);
    EXPECT_EQ(daily->GetStarMonthComplete(7, 2024), 0);
    EXPECT_FALSE(daily->CheckMonthComplete(7, 2024));
}

TEST_F(DailyData, AMonthIsCompleteWithAllItsDays) {
    struct Case {
        int month, year, days;
    };
    // A month of 30 days, February in a leap and in a common year, and a month of 31. All of them
    // pile up in the same record, so the two Februaries also show that months are told apart by
    // year.
    for (const Case c : {Case{6, 2024, 30}, Case{2, 2024, 29}, Case{2, 2023, 28}, Case{1, 2025, 31}}) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year));
        EXPECT_EQ(DaysInMonth(c.month, c.year), c.days);
        // Stops one day short: for June the days 1 to 29 leave the month open, and the 30th, won
        // below, closes it.
        for (int d = 1; d < c.days; ++d) daily->CompleteDay(d, c.month, c.year);
        EXPECT_FALSE(daily->CheckMonthComplete(c.month, c.year));
        daily->CompleteDay(c.days, c.month, c.year);
        EXPECT_TRUE(daily->CheckMonthComplete(c.month, c.year));
        EXPECT_EQ(daily->GetStarMonthComplete(c.month, c.year), c.days);
    }
    // February 2023 is full with 28 days by now, so the 29th is refused as a date and not as a
    // repeat.
    EXPECT_FALSE(daily->CompleteDay(29, 2, 2023));
}

TEST_F(DailyData, ImpossibleDatesAndNoDayInPlayRecordNothing) {
    EXPECT_FALSE(daily->IsPlayingDailyMode());
    EXPECT_FALSE(daily->CompleteDayPlaying());  // -1, -1, -1 is no day
    // Besides days and months out of range, 31 April fails against the length of its month, and
    // the years 1 and -5 fail although 1 January is a proper day.
    for (auto [d, m, y] : {std::tuple{0, 5, 2024}, {32, 5, 2024}, {31, 4, 2024}, {1, 13, 2024},
                           {1, 0, 2024}, {1, 1, 1}, {1, 1, -5}}) {
        EXPECT_FALSE(daily->CompleteDay(d, m, y)) << d << "/" << m << "/" << y;
    }
    EXPECT_EQ(daily->dayDailyChallenge(), 0);
    // A refused date must not write at all: even an empty list under the key would count as
    // present.
    EXPECT_FALSE(store->has(DailyChallengeData::kDataKey));
    daily->SetDayPlay(7, 3, 2024);
    EXPECT_TRUE(daily->CompleteDayPlaying());
    EXPECT_TRUE(daily->CheckDayComplete(7, 3, 2024));
}

TEST_F(DailyData, TodayFollowsTheClockAcrossMidnight) {
    // Starts at 23:59, so the step of two minutes further down lands at 00:01 on the next day.
    platform::WallClock::Scope clock(atLocal(2024, 2, 28, 23) + minutes{59});
    daily->SetDayNowPlay();
    EXPECT_EQ(daily->day, 28);
    EXPECT_TRUE(daily->CompleteDayPlaying());
    EXPECT_TRUE(daily->CheckDayNowComplete());
    platform::WallClock::Step(minutes{2});
    // The check reads the clock itself, so the answer changes before SetDayNowPlay moves the day
    // in play to the 29th.
    EXPECT_FALSE(daily->CheckDayNowComplete());  // 29 February, leap year
    daily->SetDayNowPlay();
    EXPECT_EQ(daily->day, 29);
    EXPECT_EQ(daily->month, 2);
}

TEST_F(DailyData, AnUnreadableRecordIsKeptAsideNotOverwritten) {
    // The text breaks off inside the list of days, so it is not valid JSON even though its
    // beginning looks right.
    const char* bad = R"({"monthChallenges":[{"year":2024,"month":6,"days":[1,2)";
    store->setText(DailyChallengeData::kDataKey, bad);
    // The text went in behind the record's back; loading again is what finds it unreadable and
    // copies it to the second key.
    reopen();
    EXPECT_EQ(daily->dayDailyChallenge(), 0);
    EXPECT_EQ(store->getText(DailyChallengeData::kUnreadableDataKey), bad);
    // The new win takes over the main key. The next load therefore finds a good record with one
    // day, and must leave the copy of the bad text as it was.
    EXPECT_TRUE(daily->CompleteDay(9, 6, 2024));
    reopen();
    EXPECT_EQ(daily->dayDailyChallenge(), 1);
    EXPECT_EQ(store->getText(DailyChallengeData::kUnreadableDataKey), bad);
}

TEST(DailyRecord, ReadingDropsEntriesThatAreNotDatesAndRepeats) {
    // Each text is read and written back, and kept is the written form. Order within a month
    // survives, so [3,1] stays [3,1], while the keys come out sorted.
    struct Case {
        const char* what;
        const char* text;
        const char* kept;  // null: refused as a whole
    };
    // Bad entries are dropped one by one: in April [0,31,30,30,"x",-1] shrinks to [30]. A month
    // listed twice is merged, [1,2] and [2,3] giving [1,2,3]. Only a text without a proper
    // monthChallenges list is refused whole; an empty list is a valid record.
    const Case cases[] = {
        {"fine", R"({"monthChallenges":[{"year":2024,"month":6,"days":[3,1]}]})",
         R"({"monthChallenges":[{"days":[3,1],"month":6,"year":2024}]})"},
        {"empty list", R"({"monthChallenges":[]})", R"({"monthChallenges":[]})"},
        {"bad days", R"({"monthChallenges":[{"year":2024,"month":4,"days":[0,31,30,30,"x",-1]}]})",
         R"({"monthChallenges":[{"days":[30],"month":4,"year":2024}]})"},
        {"bad months",
         R"({"monthChallenges":[{"year":2024,"month":13,"days":[1]},{"year":-1,"month":1,"days":[1]},)"
         R"({"year":2024,"month":2},7,{"year":2024,"month":2,"days":[29]}]})",
         R"({"monthChallenges":[{"days":[29],"month":2,"year":2024}]})"},
        {"month twice", R"({"monthChallenges":[{"year":2024,"month":5,"days":[1,2]},)"
                        R"({"year":2024,"month":5,"days":[2,3]}]})",
         R"({"monthChallenges":[{"days":[1,2,3],"month":5,"year":2024}]})"},
        {"not json", "{monthChallenges", nullptr},
        {"no list", R"({"months":[]})", nullptr},
        {"list of the wrong kind", R"({"monthChallenges":5})", nullptr},
        {"array", "[]", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto read = DailyChallengeData::ReadRecord(c.text);
        if (!c.kept) {
            EXPECT_FALSE(read);
            continue;
        }
        ASSERT_TRUE(read);
        EXPECT_EQ(DailyChallengeData::WriteRecord(*read), c.kept);
    }
}

TEST_F(DailyData, FirstOpenIsStoredOnceAndNeverLiesInTheFuture) {
    platform::WallClock::Scope clock(atLocal(2024, 1, 15));
    EXPECT_FALSE(store->has(DailyChallengeData::kFirstOpenKey));
    // The first call stores the present moment and later calls return it, which is why the key is
    // absent before this line and the step of 48 hours changes nothing.
    EXPECT_EQ(platform::FromLocal(daily->timeFirstOpen()), atLocal(2024, 1, 15));
    platform::WallClock::Step(hours{48});
    EXPECT_EQ(platform::FromLocal(daily->timeFirstOpen()), atLocal(2024, 1, 15));
    // Clock set back behind the first opening: today counts as the first opening.
    platform::WallClock::Scope back(atLocal(2023, 12, 1));
    EXPECT_EQ(platform::FromLocal(daily->timeFirstOpen()), atLocal(2023, 12, 1));
    // Unreadable or implausible values read as now and are left alone.
    for (const char* text : {"garbage", "-9223372036854775808"}) {
        // The second text does parse as a number, the smallest of 64 bits, so reading a number is
        // not enough: its range has to be checked too.
        store->setText(DailyChallengeData::kFirstOpenKey, text);
        EXPECT_EQ(platform::FromLocal(daily->timeFirstOpen()), atLocal(2023, 12, 1));
        EXPECT_EQ(store->getText(DailyChallengeData::kFirstOpenKey), text);
    }
}

TEST_F(DailyData, TutorialFlagIsItsKeysPresence) {
    EXPECT_FALSE(daily->IsFinishTutDailyChallenege());
    // Even the value 0 marks the tutorial as finished, because the key is looked for and its value
    // is not.
    daily->SetFinishTutDailyChallenege(0);
    EXPECT_TRUE(daily->IsFinishTutDailyChallenege());
    reopen();
    EXPECT_TRUE(daily->IsFinishTutDailyChallenege());
}

TEST(Calendar, FirstWeekdays) {
    // Weekdays count from Sunday as 0 to Saturday as 6.
    EXPECT_EQ(WeekdayOfFirst(5, 2024), 3);  // Wednesday
    EXPECT_EQ(WeekdayOfFirst(9, 2024), 0);  // Sunday
    EXPECT_EQ(WeekdayOfFirst(6, 2024), 6);  // Saturday
}

// The mode on the level controller: texts from the campaign, shifted by the start level.
class DailyModeTest : public CampaignFixture {
protected:
    DailyModeTest() {
        table.SetDailyChallengeData(&daily);
        // The table calls this factory when it needs the mode, and the mode works on the fixture's
        // own record, events and texts.
        table.Register(Mode::DailyChallenege, [this] {
            DailyHooks hooks;
            // Notes the count of won days at the moment the victory opens, and keeps the close
            // callback instead of calling it, so the test decides when the victory ends.
            hooks.activeVictory = [this](std::function<void()> close) {
                victories.push_back(daily.dayDailyChallenge());
                closeVictory = std::move(close);
            };
            return std::make_unique<DailyChallengeMode>(events, daily, texts, hooks);
        });
    }
    // Built on the base fixture's store before the constructor body runs, which passes on its
    // address.
    DailyChallengeData daily{store};
    std::vector<int> victories;
    std::function<void()> closeVictory;
};

TEST_F(DailyModeTest, LevelTextsFollowTheDaysWonNotTheDate) {
    // With no day won the level is 0 and the text is 20 + 0 = 20; after three wins it is 20 + 3 =
    // 23.
    texts.texts = {{20, "1122;2211;;"}, {23, "12;21;;"}};
    ASSERT_TRUE(table.PlayDailyChallenge());
    EXPECT_EQ(table.GetCurrentLevel(), 0);
    EXPECT_TRUE(table.IsSpecialLevel());
    EXPECT_EQ(texts.asked[20], 1);
    for (auto [d, m] : {std::pair{3, 6}, {4, 6}, {10, 5}}) daily.CompleteDay(d, m, 2024);
    ASSERT_TRUE(table.PlayDailyChallenge());
    EXPECT_EQ(texts.asked[23], 1);
    auto& mode = static_cast<DailyChallengeMode&>(table.GetCurrentMode());
    // The sum is held between 1 and the largest int: 0 + 0 and -50 + 3 both give 1, and 0x7fffffff
    // + 3 stays at 0x7fffffff instead of overflowing.
    for (auto [start, n, expected] : {std::tuple{20, 3, 23}, {0, 0, 1}, {-50, 3, 1},
                                      {0x7fffffff, 3, 0x7fffffff}}) {
        daily.SetDAILY_CHALLENGE_START_LEVEL(start);
        EXPECT_EQ(mode.CampaignNumberFor(n), expected) << start << " + " << n;
    }
}

TEST_F(DailyModeTest, AWinRecordsTheDayInPlayOnceAndOpensTheVictory) {
    // Text 20 serves the first game. The win raises the count to 1, so the second game asks for
    // text 21.
    texts.texts = {{20, "12;21;;"}, {21, "12;21;;"}};
    daily.SetDayPlay(5, 6, 2024);
    ASSERT_TRUE(table.PlayDailyChallenge());
    bool closed = false;
    table.GetCurrentMode().ShowVictory([&] { closed = true; });
    EXPECT_EQ(victories, std::vector<int>{0});  // opened before the day is recorded
    EXPECT_TRUE(daily.CheckDayComplete(5, 6, 2024));
    EXPECT_EQ(daily.dayDailyChallenge(), 1);
    ASSERT_TRUE(closeVictory);
    // The callback given to ShowVictory runs only now, when the victory is closed, and not when
    // the day is recorded.
    closeVictory();
    EXPECT_TRUE(closed);
    // The same day again: the same next level, no second entry.
    ASSERT_TRUE(table.PlayDailyChallenge());
    // An empty callback is enough here, since this victory is opened but not closed.
    table.GetCurrentMode().ShowVictory({});
    EXPECT_EQ(daily.dayDailyChallenge(), 1);
    // A win with no day in play (cleared by the calendar) records nothing.
    daily.SetDayPlay(-1, -1, -1);
    table.GetCurrentMode().ShowVictory({});
    EXPECT_EQ(daily.dayDailyChallenge(), 1);
}

}  // namespace
}  // namespace tt::modes::test
