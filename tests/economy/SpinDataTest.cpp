/*
 * Checks the spin wheel in two halves. The table half covers parsing, slot order, refusal of
 * unusable tables and the weighted draw, mostly on table text given straight to the manager. The
 * period half runs the daily spin counter and the opening of the spin screen against a store file,
 * with the wall clock set and stepped by the test. Counters, period starts and period length live
 * in the store, so tests also plant values there directly.
 */
#include "economy/SpinDataManager.h"

#include <filesystem>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "platform/foundation/resources/Resources.h"
#include "platform/foundation/store/SqliteStore.h"
#include "platform/foundation/time/DateText.h"
#include "support/TempDir.h"

namespace tt::economy {
namespace {

using namespace std::chrono;

// Takes the fields as local time in the zone in force at the call, so a changed TZ must be set
// before this runs.
platform::Instant atLocal(int y, unsigned m, unsigned d, int h, int mi = 0) {
    return platform::FromLocal(platform::LocalTime{local_days{year{y} / m / d}.time_since_epoch() +
                                                   hours{h} + minutes{mi}});
}

std::vector<RewardSpinData> rates(std::initializer_list<int> values) {
    std::vector<RewardSpinData> out;
    for (int v : values) out.push_back({10, v});
    return out;
}

// Slot i wins when the sum of rates 0 to i is greater than r. For {2, 0, 3, 0, 1} the sums are 2,
// 2, 5, 5, 6, so r = 2 passes slots 0 and 1 and lands on slot 2. A slot of weight 0 never raises
// the sum and so cannot win.
TEST(SpinDraw, ASlotWinsWhenItsRunningSumPassesTheDraw) {
    struct Case {
        const char* what;
        std::vector<RewardSpinData> table;
        int numberGift;
        std::vector<int> slotForR;  // slot of r = 0, 1, 2, ...
    };
    const Case cases[] = {
        {"even", rates({1, 1, 1, 1, 1}), 5, {0, 1, 2, 3, 4}},
        {"weight 0 never wins", rates({0, 5, 0, 0, 0}), 5, {1, 1, 1, 1, 1}},
        {"weighted", rates({2, 0, 3, 0, 1}), 5, {0, 0, 2, 2, 2, 4}},
        {"negative counts as 0", rates({-3, 2, 1, 0, 0}), 5, {1, 1, 2}},
        {"rows past the wheel are not drawn", rates({1, 1, 1, 1, 1, 100}), 5, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list has one entry for each possible r, so its length is also the expected total: 5,
        // not 105, for the table with a sixth row.
        ASSERT_EQ(SpinDataManager::TotalRate(c.table, c.numberGift),
                  static_cast<std::int64_t>(c.slotForR.size()));
        for (std::size_t r = 0; r < c.slotForR.size(); ++r)
            EXPECT_EQ(SpinDataManager::DrawSlot(c.table, c.numberGift, static_cast<int>(r)),
                      c.slotForR[r])
                << "r = " << r;
    }
}

TEST(SpinTable, TheWheelOrderPutsTheSmallestFirstAndTheLargestFifth) {
    struct Case {
        std::vector<int> before, after;
    };
    // Two swaps, in this order: the first smallest coin with place one, then the largest with
    // place five. {500, 10, 20, 50, 100} becomes {10, 500, 20, 50, 100} and then {10, 100, 20, 50,
    // 500}. The other rows keep their places, so the result is not a sorted table.
    const Case cases[] = {
        {{500, 10, 20, 50, 100}, {10, 100, 20, 50, 500}},
        {{10, 20, 50, 100, 500}, {10, 20, 50, 100, 500}},
        {{50, 500, 10, 20, 100, 200}, {10, 100, 50, 20, 500, 200}},
        {{20, 20, 10, 10, 30, 30}, {10, 20, 20, 10, 30, 30}},
    };
    for (const Case& c : cases) {
        std::vector<RewardSpinData> table;
        for (int coin : c.before) table.push_back({coin, 1});
        SpinDataManager::ReorderSpinTable(table);
        std::vector<int> got;
        for (const auto& e : table) got.push_back(e.numberCoin);
        EXPECT_EQ(got, c.after);
    }
}

TEST(SpinTable, TablesTheWheelCannotUseAreRefused) {
    platform::MemoryStore store;
    struct Case {
        const char* what;
        const char* text;
        int numberGift;
        bool usable;
    };
    // Four rows are refused even for a wheel of four slots. The rates are summed over the wheel's
    // slots only, with negatives as 0, so the 9 in the sixth row does not rescue that table. The
    // bad number is 3O, with a letter O.
    const Case cases[] = {
        {"fine", "Number,Rate\n10,1\n20,1\n30,1\n40,1\n50,1", 5, true},
        {"columns by name, spaces trimmed", " Rate , Other,Number\n1,x,10\n1,,20\n1,,30\n1,,40\n1,,50",
         5, true},
        {"too few rows", "Number,Rate\n10,1\n20,1\n30,1\n40,1", 4, false},
        {"fewer rows than slots", "Number,Rate\n10,1\n20,1\n30,1\n40,1\n50,1", 8, false},
        {"rates sum to 0", "Number,Rate\n10,0\n20,0\n30,-4\n40,0\n50,0\n60,9", 5, false},
        {"a number that is not one", "Number,Rate\n10,1\n20,1\n3O,1\n40,1\n50,1", 5, false},
        {"empty", "", 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpinDataManager spin(store, std::string_view(c.text));
        EXPECT_EQ(spin.CanSpin(c.numberGift), c.usable) << spin.tableError();
    }
    // A single row is too few to spin but is still loaded, which lets the column mapping be
    // checked by value.
    SpinDataManager named(store, std::string_view(" Rate , Other,Number\n3,x,10\n"));
    ASSERT_EQ(named.listDataRewardSpin.size(), 1u);
    EXPECT_EQ(named.listDataRewardSpin[0].numberCoin, 10);
    EXPECT_EQ(named.listDataRewardSpin[0].rate, 3);
}

TEST(SpinTable, TheShippedTableSpinsAnEightSlotWheel) {
    platform::MemoryStore store;
    SpinDataManager spin(store, platform::Resources(std::filesystem::path(TT_SOURCE_DIR) / "resources"));
    EXPECT_TRUE(spin.CanSpin(8)) << spin.tableError();
    EXPECT_EQ(spin.listDataRewardSpin.size(), 8u);
}

TEST(SpinCountdown, ShowsTotalHoursWithinThePeriod) {
    struct Case {
        seconds left;
        int period;
        const char* text;
    };
    // Hours are not split into days (47h), seconds are dropped rather than rounded, and the result
    // is held between 0 and one period.
    const Case cases[] = {
        {hours{23} + minutes{59} + seconds{30}, 24, "23h:59m"},
        {minutes{5} + seconds{59}, 24, "0h:5m"},
        {hours{47} + minutes{1}, 48, "47h:1m"},
        {hours{30}, 24, "24h:0m"},  // clock set back: never more than a period
        {seconds{-40}, 24, "0h:0m"},
        {hours{30}, 0, "24h:0m"},  // a period of 0 or less counts as 24
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpinDataManager::CountdownText(c.left, c.period), c.text);
}

// The counters on a real store file, on a stepped clock.
class SpinPeriod : public ::testing::Test {
protected:
    void SetUp() override {
        store = platform::SqliteStore::open(dir / "saves.db");
        ASSERT_TRUE(store);
        // One row is enough, since these tests use the counters and never draw.
        spin = std::make_unique<SpinDataManager>(*store, std::string_view("Number,Rate\n1,1"));
    }
    // The order matters on destruction: spin goes before the store it was given, and the store
    // before the folder that holds its file.
    tt::test::TempDir dir;
    std::unique_ptr<platform::SqliteStore> store;
    std::unique_ptr<SpinDataManager> spin;
};

TEST_F(SpinPeriod, APeriodFromTenEndsAtTenTheNextDay) {
    platform::WallClock::Scope clock(atLocal(2024, 5, 1, 10));
    spin->CheckCanFreeSpin();
    spin->SetTimeCountdownFreeSpin();
    // Six spins are two more than the daily limit, so the counter has to stop at 4.
    for (int i = 0; i < 6; ++i) spin->AddNumberSpinDoneInDay();
    EXPECT_EQ(spin->GetNumberSpinDoneInDay(), SpinDataManager::MAX_SPIN_IN_DAY);
    EXPECT_FALSE(spin->CheckHaveCountSpinInDay());
    platform::WallClock::Step(hours{23} + minutes{59});
    spin->CheckCanFreeSpin();
    // One minute before the period ends the count is untouched; the step to exactly 24 hours
    // clears it, so the end itself belongs to the new period.
    EXPECT_EQ(spin->GetNumberSpinDoneInDay(), 4);
    EXPECT_EQ(platform::FromLocal(spin->GetCurrentNextTimeFreeSpin()), atLocal(2024, 5, 2, 10));
    platform::WallClock::Step(minutes{1});
    spin->CheckCanFreeSpin();
    EXPECT_EQ(spin->GetNumberSpinDoneInDay(), 0);
}

TEST_F(SpinPeriod, APeriodIsCountedOnTheWallClockAcrossADstChange) {
    // In Berlin, 30 March 2024 10:00 to 31 March 10:00 is 23 real hours.
    const char* saved = getenv("TZ");
    // Copied, because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    const std::string old = saved ? saved : "";
    setenv("TZ", "Europe/Berlin", 1);
    // TZ belongs to the whole process; tzset makes the C library take up the new value, here and
    // again when the old one is put back.
    tzset();
    {
        platform::WallClock::Scope clock(atLocal(2024, 3, 30, 10));
        spin->SetTimeCountdownFreeSpin();
        spin->AddNumberSpinDoneInDay();
        // Clocks go forward that night, so 23 elapsed hours already show 10:00. Counting 24
        // elapsed hours would leave the spin done at 1.
        platform::WallClock::Step(hours{23});
        spin->CheckCanFreeSpin();
        EXPECT_EQ(spin->GetNumberSpinDoneInDay(), 0);
    }
    // An unset TZ and an empty one mean different things, so a variable that was not there is
    // removed again.
    if (saved) setenv("TZ", old.c_str(), 1); else unsetenv("TZ");
    tzset();
}

TEST_F(SpinPeriod, HomeOpensTheSpinScreenOncePerPeriodAndNotAtFirst) {
    platform::WallClock::Scope clock(atLocal(2024, 5, 1, 10));
    // The first visit only records the time, which starts the first period.
    EXPECT_FALSE(spin->CheckShowSpinPanel());
    EXPECT_TRUE(store->has(SpinDataManager::kTimeOpenPanelKey));
    platform::WallClock::Step(hours{23});
    EXPECT_FALSE(spin->CheckShowSpinPanel());
    platform::WallClock::Step(hours{1});
    EXPECT_TRUE(spin->CheckShowSpinPanel());
    platform::WallClock::Step(hours{12});
    // Opening the screen started a new period at 24 hours, and only 12 have passed since.
    EXPECT_FALSE(spin->CheckShowSpinPanel());
    // A longer stored period and an unusable one.
    store->setInt(SpinDataManager::kPeriodKey, 48);
    EXPECT_EQ(spin->TIME_FREE_SPIN(), 48);
    store->setInt(SpinDataManager::kPeriodKey, -3);
    // A stored period that is not positive falls back to 24 hours.
    EXPECT_EQ(spin->TIME_FREE_SPIN(), 24);
}

TEST_F(SpinPeriod, AnUnreadablePeriodStartGivesTheFreeSpinBack) {
    platform::WallClock::Scope clock(atLocal(2024, 5, 1, 10));
    store->setInt(SpinDataManager::kSpinDoneKey, 3);
    store->setText(SpinDataManager::kTimeFreeSpinKey, "not a date");
    spin->CheckCanFreeSpin();
    // A start that cannot be parsed counts as a period that is over; otherwise the player could
    // stay locked out with no end time to wait for.
    EXPECT_EQ(spin->GetNumberSpinDoneInDay(), 0);
}

TEST(SpinDraw, RandomDrawsFollowTheRates) {
    platform::MemoryStore store;
    SpinDataManager spin(store, std::string_view("Number,Rate\n1,6\n2,0\n3,3\n4,1\n5,0"));
    // A fixed seed makes the run repeatable.
    spin.SetRandomSeed(7);
    std::map<int, int> won;
    for (int i = 0; i < 10000; ++i) ++won[spin.DrawRandomSlot(5)];
    // Uses count because won[1] would itself insert an entry.
    EXPECT_EQ(won.count(1), 0u);
    EXPECT_EQ(won.count(4), 0u);
    // The rates add up to 10, so slot 0 with 6 should win 0.6 of the draws. Over 10000 draws the
    // standard deviation is about 0.005, which leaves 0.03 a wide margin.
    EXPECT_NEAR(won[0] / 10000.0, 0.6, 0.03);
    EXPECT_NEAR(won[2] / 10000.0, 0.3, 0.03);
}

}  // namespace
}  // namespace tt::economy
