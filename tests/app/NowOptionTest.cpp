// Both programs run on the moment --now gives, in the zone of TZ, and show every date from it.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

using ProgramRun = tt::test::ProcessResult;

// Runs the tool and the game on one shared data folder, each with its own time zone, so a date
// written in one zone can be read in another.
class NowOption : public testing::Test {
protected:
    ProgramRun tubes(const std::string& zone, std::vector<std::string> args) {
        args.push_back("--data-dir");
        args.push_back(saves.path().string());
        return tt::test::runProgram(TT_TUBES_BINARY, args, scratch.path(), {"TZ=" + zone, ""});
    }
    ProgramRun game(const std::string& zone, std::vector<std::string> args) {
        // Two frames are enough for the start-up log and make the game end by itself.
        args.insert(args.end(), {"--data-dir", saves.path().string(), "--headless", "--fixed-step",
                                 "--frames", "2"});
        return tt::test::runProgram(TT_GAME_BINARY, args, scratch.path(),
                                    {"SDL_AUDIODRIVER=dummy TZ=" + zone, ""});
    }
    // The stored date's local reading, to the minute (a run may cross a second).
    static std::string localMinute(const ProgramRun& run) {
        // Only records the failure and goes on, so the caller's comparison still prints what the
        // tool said.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // With exceptions off, broken output becomes a discarded value, which the object check
        // below catches.
        const auto json = nlohmann::json::parse(run.out, nullptr, false);
        // Returns the raw output in brackets, which can never equal a date but shows up in the
        // failure message.
        if (!json.is_object() || !json["local"].is_string()) return "(" + run.out + ")";
        // "2024-03-31T01:30" is 16 characters, so the seconds are cut off.
        return json["local"].get<std::string>().substr(0, 16);
    }
    tt::test::TempDir saves, scratch;
};

TEST_F(NowOption, TheToolStoresNowAtTheGivenLocalMomentAndReadsItBackInAnyZone) {
    struct Case {
        const char* now;
        const char* zone;
        const char* berlin;  // the same instant read in Berlin
        const char* utc;
    };
    // Berlin's clocks jump from 02:00 to 03:00 on 31 March 2024. The first two rows are two hours
    // apart on the wall but one in UTC, 00:30 and 01:30. The third crosses midnight from a leap
    // day into March.
    const Case cases[] = {
        {"2024-03-31T01:30", "Europe/Berlin", "2024-03-31T01:30", "2024-03-31T00:30"},
        {"2024-03-31T03:30", "Europe/Berlin", "2024-03-31T03:30", "2024-03-31T01:30"},
        {"2024-02-29T23:10", "UTC", "2024-03-01T00:10", "2024-02-29T23:10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        // Each case overwrites the same key, so what is read afterwards comes from this row.
        EXPECT_EQ(localMinute(tubes(c.zone, {"--now", c.now, "store", "date", "KEY_T", "now"})),
                  std::string(c.now).substr(0, 16));
        // A later moment only reads: the stored date stays.
        EXPECT_EQ(localMinute(tubes("Europe/Berlin",
                                    {"--now", "2030-01-01T00:00", "store", "date", "KEY_T"})),
                  c.berlin);
        // Runs without --now, on the real clock, which must not affect a stored date either.
        EXPECT_EQ(localMinute(tubes("UTC", {"store", "date", "KEY_T"})), c.utc);
    }
}

TEST_F(NowOption, TheGameRunsOnTheGivenMoment) {
    ProgramRun run = game("Europe/Berlin", {"--now", "2025-12-24T18:45"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = tt::test::readFile(saves.path() / "timbertubes.log");
    // A fixed-step run starts its clock exactly on the moment.
    EXPECT_NE(log.find("Running on 2025-12-24T18:45:00 local time"), std::string::npos) << log;
}

TEST_F(NowOption, AMomentThatIsNotALocalMinuteIsBadInput) {
    // In order: a day that does not exist, free text, a moment with its own zone mark, and a date
    // without a time.
    for (const char* bad : {"2024-02-30T10:00", "tomorrow", "2024-01-01T10:00Z", "2024-01-01"}) {
        SCOPED_TRACE(bad);
        ProgramRun tool = tubes("UTC", {"--now", bad, "store", "date", "KEY_T", "now"});
        EXPECT_EQ(tool.exitCode, 2);
        // The message must name the option, so the user can tell which argument was refused.
        EXPECT_NE(tool.err.find("--now"), std::string::npos) << tool.err;
        ProgramRun play = game("UTC", {"--now", bad});
        EXPECT_EQ(play.exitCode, 2);
        EXPECT_NE(play.err.find("--now"), std::string::npos) << play.err;
    }
    // Exit code 1 stands for a key that is not stored, distinct from 2 for bad input.
    EXPECT_EQ(tubes("UTC", {"store", "date", "KEY_T"}).exitCode, 1);  // nothing was stored
}

TEST_F(NowOption, AStoredValueThatIsNotADateShowsNoLocalTime) {
    ASSERT_EQ(tubes("UTC", {"store", "set", "KEY_T", "soon", "--type", "text"}).exitCode, 0);
    ProgramRun run = tubes("UTC", {"store", "date", "KEY_T"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Compares parsed JSON, so spacing and key order do not matter here.
    EXPECT_EQ(nlohmann::json::parse(run.out),
              nlohmann::json::parse(R"({"key":"KEY_T","text":"soon","local":null})"));
    // Reading the value as a date must leave it stored as the same text.
    EXPECT_EQ(tubes("UTC", {"store", "get", "KEY_T"}).out, "\"soon\"\n");
}

}  // namespace
