/*
 * Runs the tubes program as a child process, once per table row, and compares its exit code,
 * stdout and stderr with what the row expects, for text commands that succeed and for input they
 * refuse.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

class AuthoringCommands : public testing::Test {
protected:
    // Asserts nothing itself, so the same helper serves runs that must succeed and runs that must
    // fail.
    tt::test::ProcessResult tubes(const std::vector<std::string>& args) {
        return tt::test::runProgram(TT_TUBES_BINARY, args, scratch.path());
    }
    tt::test::TempDir scratch;
};

TEST_F(AuthoringCommands, TextOperations) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    // Codes are renumbered from the last group backwards: in 33;55;77 the 7 becomes 0, 5 becomes 1
    // and 3 becomes 2. Eight groups over three rows split 3, 3, 2; an existing row break is
    // dissolved first, and empty groups survive.
    const Case cases[] = {
        {{"compact-codes", "33;55;77"}, "{\"text\":\"22;11;00\"}\n"},
        {{"compact-codes", "ee;00"}, "{\"text\":\"11;00\"}\n"},
        {{"split-rows", "1;2;3;4;5;6;7;8", "--rows", "3"}, "{\"text\":\"1;2;3|4;5;6|7;8\"}\n"},
        {{"split-rows", "12;21|;", "--rows", "1"}, "{\"text\":\"12;21;;\"}\n"},
    };
    for (const auto& c : cases) {
        const auto run = tubes(c.args);
        EXPECT_EQ(0, run.exitCode) << run.err;
        EXPECT_EQ(c.out, run.out) << c.args[0];
    }
}

TEST_F(AuthoringCommands, BadInputIsOneLineAndExitCodeTwo) {
    const std::vector<std::string> cases[] = {
        {"split-rows", "1;2", "--rows", "0"},
        {"split-rows", "1;2", "--rows", "4"},
        {"picture-to-level", "missing.png", "--level", "3"},
        {"picture-to-level", "x.png", "--settings", "no-such-settings.json"},
    };
    for (const auto& args : cases) {
        const auto run = tubes(args);
        EXPECT_EQ(2, run.exitCode) << args[0] << " " << args[1];
        EXPECT_EQ("", run.out);
        // Counting newlines pins the message to a single, terminated line.
        EXPECT_EQ(1, std::count(run.err.begin(), run.err.end(), '\n')) << run.err;
    }
}

}  // namespace
