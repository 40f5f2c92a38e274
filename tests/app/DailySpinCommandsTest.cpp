// tubes daily and tubes spin, as a designer runs them: the level the next daily play uses,
// and the odds of the shipped wheel (or of a table under test) before it ships.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using tt::test::ProcessResult;

// GoogleTest builds a new fixture for each test, so both temporary folders start empty and no
// saves or wheel table carry over from one test to the next.
class DailySpinCommands : public testing::Test {
protected:
    // Extra variables go after the fixed time zone in one string, which is why that literal ends
    // in a space. No data folder is added here: the daily tests pass dir() themselves.
    ProcessResult tubes(std::vector<std::string> args, const std::string& env = "") {
        tt::test::ProcessOptions options;
        options.env = "TZ=Europe/Berlin " + env;
        return tt::test::runProgram(TT_TUBES_BINARY, args, scratch.path(), options);
    }
    // Parsing with exceptions off turns malformed output into a discarded value instead of a
    // throw, and a bad exit code is recorded without stopping the test.
    nlohmann::json json(const ProcessResult& run) {
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return nlohmann::json::parse(run.out, nullptr, false);
    }
    // A copy of the shipped resources with another wheel table.
    std::string resourcesWithTable(const std::string& table) {
        // The folder name is fixed, so each call overwrites the previous table, and an earlier
        // returned string then points at the new one.
        const fs::path root = scratch / "resources";
        fs::create_directories(root / "CSV");
        // The temporary stream closes at the end of this statement, so the table is on disk before
        // the tool starts.
        std::ofstream(root / "CSV" / "DataSpin.txt") << table;
        return "TIMBERTUBES_RESOURCES=" + root.string();
    }
    std::string dir() const { return saves.path().string(); }

    tt::test::TempDir saves, scratch;
};

TEST_F(DailySpinCommands, TheShippedWheelWinsInProportionToItsRates) {
    const auto out = json(tubes({"spin", "--draws", "100000", "--seed", "1"}));
    ASSERT_EQ(out["slots"].size(), 8u);
    EXPECT_EQ(out["slots"][0]["numberCoin"], 10);   // the smallest first,
    EXPECT_EQ(out["slots"][4]["numberCoin"], 500);  // the largest fifth, as the wheel shows them
    long long total = 0;
    for (const auto& slot : out["slots"]) {
        // With 100000 draws a share's standard deviation is at most about 0.0016, so 0.01 leaves
        // ample room.
        EXPECT_NEAR(slot["share"].get<double>(), slot["expected"].get<double>(), 0.01)
            << slot.dump();
        total += slot["wins"].get<long long>();
    }
    EXPECT_EQ(total, 100000);
    // The same seed draws the same.
    EXPECT_EQ(tubes({"spin", "--draws", "100000", "--seed", "1"}).out, out.dump() + "\n");
}

TEST_F(DailySpinCommands, ASlotOfWeightZeroNeverWinsAndBadTablesAreRefused) {
    // The rates add up to 25 over five live slots, so each of those expects a fifth of the draws.
    const std::string env =
        resourcesWithTable("Number,Rate\n10,5\n20,0\n50,5\n100,0\n500,5\n30,0\n40,5\n60,5");
    const auto out = json(tubes({"spin", "--draws", "20000", "--seed", "7"}, env));
    for (const auto& slot : out["slots"])
        if (slot["rate"] == 0) {
            EXPECT_EQ(slot["wins"], 0) << slot.dump();
        }

    struct Case {
        const char* what;
        const char* table;
    };
    // Each table breaks one rule only; the last two keep all eight rows.
    for (const Case& c : {Case{"five rows for eight slots", "Number,Rate\n1,1\n2,1\n3,1\n4,1\n5,1"},
                          Case{"no weight at all", "Number,Rate\n1,0\n2,0\n3,0\n4,0\n5,0\n6,0\n7,0\n8,0"},
                          Case{"a rate that is no number", "Number,Rate\n1,1\n2,x\n3,1\n4,1\n5,1\n6,1\n7,1\n8,1"}}) {
        SCOPED_TRACE(c.what);
        const auto run = tubes({"spin", "--draws", "10"}, resourcesWithTable(c.table));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("tubes: the spin table cannot be used"), std::string::npos) << run.err;
    }
    // Exit code 2 sets a bad argument apart from the 1 of an unusable table.
    EXPECT_EQ(tubes({"spin", "--draws", "0"}).exitCode, 2);
}

TEST_F(DailySpinCommands, TheNextDailyLevelFollowsTheDaysWon) {
    auto fresh = json(tubes({"--now", "2024-06-04T10:00", "daily", "--data-dir", dir()}));
    EXPECT_EQ(fresh["dayDailyChallenge"], 0);
    EXPECT_EQ(fresh["campaignLevel"], 20);
    EXPECT_FALSE(fresh["levelText"].get<std::string>().empty());
    EXPECT_EQ(fresh["todayComplete"], false);
    // Two days in June and one in May make three days won, so the count spans months and the level
    // goes from 20 to 23.
    ASSERT_EQ(tubes({"store", "set", "KEY_DAILY_CHALLENGE_DATA",
                     R"({"monthChallenges":[{"year":2024,"month":6,"days":[3,4]},)"
                     R"({"year":2024,"month":5,"days":[10]}]})",
                     "--type", "text", "--data-dir", dir()})
                  .exitCode,
              0);
    auto three = json(tubes({"--now", "2024-06-04T10:00", "daily", "--data-dir", dir()}));
    EXPECT_EQ(three["dayDailyChallenge"], 3);
    EXPECT_EQ(three["campaignLevel"], 23);
    EXPECT_EQ(three["today"], "2024-06-04");
    EXPECT_EQ(three["todayComplete"], true);
    // 5 June is not among the stored days, so today is open again while the count stays at three.
    auto later = json(tubes({"--now", "2024-06-05T10:00", "daily", "--data-dir", dir()}));
    EXPECT_EQ(later["campaignLevel"], 23);  // the date changes nothing
    EXPECT_EQ(later["todayComplete"], false);
}

}  // namespace
