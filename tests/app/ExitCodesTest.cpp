// Both programs end with the codes of the README's table: 0 success, 1 a failure at run time,
// 2 bad input. Every refusal is one line on stderr that names what was wrong.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

// Runs the two built programs as child processes, one table row per test, and compares how each
// run ends with what the row expects. The table at the bottom feeds the parameterised test, which
// makes fresh folders, fills in the row's arguments, starts the program and checks the exit code.
// Rows with a non-zero code also have their stderr checked for its last line, its prefix and its
// wording. Rows share no files, so they can run in any order.
struct ExitCase {
    const char* name;
    const char* binary;             // TT_GAME_BINARY or TT_TUBES_BINARY
    // Only the first "{dir}" in each argument is replaced.
    std::vector<std::string> args;  // "{dir}" stands for a fresh folder of the test
    int code;
    // Matched as a substring, and not looked at when the code is 0.
    std::string says;  // a piece of the one stderr line, for the failures
    // A row that sets this replaces the whole string, so it has to repeat the dummy audio driver,
    // as GameWithoutADisplay does.
    std::string env = "SDL_AUDIODRIVER=dummy";
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// ExitCase; without it a failing row would be shown as raw bytes.
void PrintTo(const ExitCase& c, std::ostream* out) {
    *out << c.name;
}

class ExitCodes : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitCodes, FollowTheOneTable) {
    const ExitCase& c = GetParam();
    tt::test::TempDir dir, scratch;
    // A regular file where some rows ask for a folder: nothing can be created beneath it, which
    // forces the run-time failures. The temporary stream closes at the end of the statement, so
    // the file is on disk before the program starts.
    std::ofstream(dir / "not-a-folder") << "";
    std::ofstream(dir / "bad-script.txt") << "0 wave 1 2\n";
    std::vector<std::string> args;
    // Taken by value because the row is const and the replacement edits the string.
    for (std::string arg : c.args) {
        if (auto at = arg.find("{dir}"); at != std::string::npos)
            arg.replace(at, 5, dir.path().string());
        args.push_back(arg);
    }
    tt::test::ProcessOptions options;
    options.env = c.env;
    const tt::test::ProcessResult run =
        tt::test::runProgram(c.binary, args, scratch.path(), options);
    // EXPECT rather than ASSERT, so a wrong code still lets the stderr checks below report.
    EXPECT_EQ(c.code, run.exitCode) << run.out << run.err;
    if (c.code != 0) {
        const std::string program = std::filesystem::path(c.binary).filename().string();
        // Log lines of the start-up may come first; the refusal is the last line, and short.
        std::string last = run.err;
        while (!last.empty() && last.back() == '\n') last.pop_back();
        // With trailing newlines gone, "log\nprog: bad" has its last newline at 3, so the text
        // from 4 on, "prog: bad", is kept. Without any newline the whole text stays.
        last = last.substr(last.rfind('\n') == std::string::npos ? 0 : last.rfind('\n') + 1);
        // A search limited to position 0 can match only at the start, so this is a prefix test;
        // empty stderr gives npos and fails.
        EXPECT_EQ(0u, last.rfind(program + ": ", 0)) << run.err;
        EXPECT_NE(std::string::npos, last.find(c.says)) << run.err;
        EXPECT_LT(last.size(), 200u) << last;
        // Code 1 may follow start-up log lines, but code 2 allows exactly one newline in the whole
        // of stderr, counted in the untrimmed text.
        if (c.code == 2) {
            EXPECT_EQ(1, std::count(run.err.begin(), run.err.end(), '\n'))
                << "bad input is refused before anything else is said:\n"
                << run.err;
        }
    }
}

const char* const kGame = TT_GAME_BINARY;
const char* const kTubes = TT_TUBES_BINARY;

// The lambda turns each row's name into the test's suffix, so names must be unique and made of
// letters, digits or underscores. The level rows probe both ends of the range: 0 just below it,
// and 2147483647 and 2147483648 on either side of the 32-bit int limit.
INSTANTIATE_TEST_SUITE_P(
    BothPrograms, ExitCodes,
    ::testing::Values(
        ExitCase{"GameHelp", kGame, {"--help"}, 0, ""},
        ExitCase{"GameOneHeadlessFrame", kGame, {"--headless", "--data-dir", "{dir}/saves"}, 0, ""},
        ExitCase{"GameUnknownOption", kGame, {"--headless", "--bogus"}, 2, "--bogus"},
        ExitCase{"GameOptionWithoutValue", kGame, {"--headless", "--data-dir"}, 2, "--data-dir"},
        ExitCase{"GameEmptyDataDir", kGame, {"--headless", "--data-dir", ""}, 2, "--data-dir"},
        ExitCase{"GameLevelZero", kGame, {"--headless", "--level", "0"}, 2, "from 1 to 99999"},
        ExitCase{"GameLevelPastTheLast",
                 kGame,
                 {"--headless", "--level", "2147483647"},
                 2,
                 "from 1 to 99999"},
        ExitCase{"GameLevelNotANumber", kGame, {"--headless", "--level", "ten"}, 2, "--level"},
        ExitCase{"GameNegativeFrames", kGame, {"--headless", "--frames", "-1"}, 2, "--frames"},
        ExitCase{
            "GameAutoplayNotANumber", kGame, {"--headless", "--autoplay", "x"}, 2, "--autoplay"},
        ExitCase{"GameBadSize", kGame, {"--headless", "--size", "10"}, 2, "--size"},
        ExitCase{"GameMissingScript",
                 kGame,
                 {"--headless", "--script", "{dir}/none.txt"},
                 2,
                 "--script"},
        ExitCase{"GameMalformedScript",
                 kGame,
                 {"--headless", "--script", "{dir}/bad-script.txt"},
                 2,
                 "unknown command"},
        ExitCase{"GameWithoutADisplay",
                 kGame,
                 {"--frames", "1", "--data-dir", "{dir}/saves"},
                 1,
                 "--headless",
                 "DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER= SDL_AUDIODRIVER=dummy"},
        ExitCase{"ToolHelp", kTubes, {"--help"}, 0, ""},
        ExitCase{"ToolNoCommand", kTubes, {}, 2, "subcommand"},
        ExitCase{"ToolUnknownCommand", kTubes, {"pour"}, 2, "subcommand"},
        ExitCase{"ToolUnknownOption", kTubes, {"solve", "--bogus", "12;21;;"}, 2, "--bogus"},
        ExitCase{"ToolBadLevelText", kTubes, {"apply", "12;21;;", "p:9:1"}, 2, "tube"},
        ExitCase{
            "ToolGenerateFromZero", kTubes, {"generate", "--first", "0"}, 2, "from 1 to 99999"},
        ExitCase{"ToolGeneratePastTheLast",
                 kTubes,
                 {"generate", "--last", "2147483648"},
                 2,
                 "from 1 to 99999"},
        ExitCase{"ToolGenerateIntoAFile",
                 kTubes,
                 {"generate", "--first", "2", "--last", "2", "--out", "{dir}/not-a-folder"},
                 1,
                 "not-a-folder"},
        ExitCase{"ToolStoreGetEmptyDataDir",
                 kTubes,
                 {"store", "get", "K", "--data-dir", ""},
                 2,
                 "--data-dir"},
        ExitCase{"ToolStoreSetEmptyDataDir",
                 kTubes,
                 {"store", "set", "K", "1", "--type", "int", "--data-dir", ""},
                 2,
                 "--data-dir"},
        ExitCase{"ToolStoreListEmptyDataDir",
                 kTubes,
                 {"store", "list", "--data-dir", ""},
                 2,
                 "--data-dir"},
        ExitCase{"ToolStoreSetBadValue",
                 kTubes,
                 {"store", "set", "K", "x", "--type", "int", "--data-dir", "{dir}/saves"},
                 2,
                 "whole number"},
        ExitCase{"ToolStoreGetAbsentKey",
                 kTubes,
                 {"store", "get", "K", "--data-dir", "{dir}/saves"},
                 1,
                 "no key"},
        ExitCase{
            "ToolStoreSetWhereNoFolderCanBe",
            kTubes,
            {"store", "set", "K", "1", "--type", "int", "--data-dir", "{dir}/not-a-folder/saves"},
            1,
            "save folder"}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return info.param.name; });

}  // namespace
