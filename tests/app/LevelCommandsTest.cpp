/*
 * Runs the command-line tool as a separate process and compares its exit code, stdout and stderr
 * with what is expected. Tables of argument lists drive the parse, solve, apply and check cases,
 * while the generate tests also read the files the tool writes into a scratch folder. Every run
 * goes through the fixture's tubes() and comes back as a ToolResult. Input that is understood
 * exits 0 even when the answer is negative; refused input exits 2.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

using ToolResult = tt::test::ProcessResult;

class LevelCommands : public testing::Test {
protected:
    // Runs the real binary; `input` is fed on stdin.
    ToolResult tubes(const std::vector<std::string>& args, const std::string& input = "") {
        // The last argument pairs environment settings, none here, with the text for stdin.
        return tt::test::runProgram(TT_TUBES_BINARY, args, scratch.path(), {"", input});
    }
    // gtest builds a new fixture for each TEST_F, so tests never see each other's output; runs
    // inside one test share the folder.
    tt::test::TempDir scratch;
};

struct Case {
    std::vector<std::string> args;
    // Stays empty except with --stdin, where each line that is not blank is a level of its own.
    std::string input;
    // Compared byte for byte, final newline included, so a change in key order or spacing fails
    // the test.
    std::string out;
};

// The parse cases also fix how gaps read: "--12|3;" gives the tubes "12", "3" and an empty one,
// with capacity 4 taken from the longest text, gaps counted. The "--" before it keeps the level
// from being read as an option. On stdin a blank line is skipped and a trailing carriage return
// dropped.
TEST_F(LevelCommands, AnswersOneJsonObjectPerLevel) {
    // The last character of a tube is its top. In "12;21;;" the pour p:1:2 moves the 1 off "21"
    // into empty tube 2, p:0:1 puts the 2 of "12" onto the remaining 2, and p:0:2 joins the two
    // 1s, leaving "", "22", "11", "". Solver moves read the same way, as from, to and units moved;
    // counts holds one entry per operation, 0 for a refused pour.
    const std::vector<Case> cases = {
        {{"parse", "1122;2211;----"},
         "",
         "{\"capacity\":4,\"rows\":[3],\"tubes\":[\"1122\",\"2211\",\"\"]}\n"},
        {{"parse", "--", "--12|3;"},
         "",
         "{\"capacity\":4,\"rows\":[1,2],\"tubes\":[\"12\",\"3\",\"\"]}\n"},
        {{"solve", "12;21;;"},
         "",
         "{\"result\":\"success\",\"moves\":[[1,2,1],[0,1,1],[0,2,1]],\"closed\":3}\n"},
        {{"solve", "12;21"}, "", "{\"result\":\"failure\",\"moves\":[],\"closed\":1}\n"},
        {{"solve", "1111;2222"}, "", "{\"result\":\"success\",\"moves\":[],\"closed\":0}\n"},
        {{"solve", "--budget", "0", "12;21;;"},
         "",
         "{\"result\":\"success\",\"moves\":[],\"closed\":0}\n"},
        {{"solve", "--stdin"},
         "12;21;;\n\n12;21\r\n",
         "{\"result\":\"success\",\"moves\":[[1,2,1],[0,1,1],[0,2,1]],\"closed\":3}\n"
         "{\"result\":\"failure\",\"moves\":[],\"closed\":1}\n"},
        // Drain, its undo, then a refused pour (top 2 onto 1) and an undo with nothing left.
        {{"apply", "1222;1---", "d:0:1", "u", "p:0:1", "u"},
         "",
         "{\"capacity\":4,\"tubes\":[\"1222\",\"1\"],\"counts\":[-1,-1,0,0],\"solved\":false,"
         "\"stuck\":true,"
         "\"legalMoves\":0}\n"},
        {{"apply", "12;21;;", "p:1:2", "p:0:1", "p:0:2"},
         "",
         "{\"capacity\":2,\"tubes\":[\"\",\"22\",\"11\",\"\"],\"counts\":[1,1,1],\"solved\":true,"
         "\"stuck\":false,"
         "\"legalMoves\":4}\n"},
        {{"apply", "--stdin", "p:0:1", "p:1:1"},
         "12;2-\n1;1\n",
         "{\"capacity\":2,\"tubes\":[\"1\",\"22\"],\"counts\":[1,0],\"solved\":false,\"stuck\":"
         "true,\"legalMoves\":0}\n"
         "{\"capacity\":1,\"tubes\":[\"1\",\"1\"],\"counts\":[0,0],\"solved\":true,\"stuck\":true,"
         "\"legalMoves\":0}\n"},
        {{"check", "1122;2211;----"},
         "",
         "{\"level\":\"1122;2211;----\",\"ok\":true,\"capacity\":4,\"rows\":[3],\"tubes\":3,"
         "\"colours\":{\"1\":4,"
         "\"2\":4},\"balanced\":true,\"solver\":{\"verdict\":\"solved\",\"moves\":3,\"closed\":3}}"
         "\n"},
        {{"check", "12;21;1"},
         "",
         "{\"level\":\"12;21;1\",\"ok\":true,\"capacity\":2,\"rows\":[3],\"tubes\":3,\"colours\":{"
         "\"1\":3,\"2\":2},"
         "\"balanced\":false,\"solver\":{\"verdict\":\"unsolvable\",\"moves\":0,\"closed\":3}}\n"},
        {{"check", "--stdin"},
         "1;x\n",
         "{\"level\":\"line 1\",\"ok\":false,\"error\":\"level \\\"line 1\\\": unknown colour code "
         "'x' in tube 1\"}\n"},
        {{"check", "1|2|3|4"},
         "",
         "{\"level\":\"1|2|3|4\",\"ok\":false,\"error\":\"level \\\"1|2|3|4\\\": 4 rows, at most 3 "
         "allowed\"}\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const ToolResult run = tubes(c.args, c.input);
        // An unsolvable level or a failed check is still an answer, so the verdict is in the JSON
        // and not in the exit code.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(LevelCommands, BadInputIsOneLineOnStderrAndExitTwo) {
    // Tube numbers start at 0: "12;21;;" has four tubes, so 3 is the last valid one and p:0:4 is
    // just past the end.
    const std::vector<std::vector<std::string>> cases = {
        {"parse"},
        {"parse", "12", "21"},
        {"solve", "--budget", "-1", "12;21;;"},
        {"apply", "12;21;;", "p:0"},
        {"apply", "12;21;;", "p:0:x"},
        {"apply", "12;21;;", "q:0:1"},
        {"apply", "12;21;;", "p:0:4"},
        {"apply", "12;21;;", "d:-1:2"},
        {"generate", "--first", "0", "--last", "3"},
        // The limits of the level text hold in every subcommand.
        {"solve", "1;" + std::string(256, '1') + ";"},
        {"solve", std::string(70, ';') + "1"},
        {"parse", std::string(20000, '-') + ";1"},
        {"apply", "", "u"},
        {"solve", "----;;"},
        {"parse", "12;21;;\n12;21;;"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const ToolResult run = tubes(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        // Has to stop the test here, because size() - 1 on an empty string would wrap around in
        // the next check.
        ASSERT_FALSE(run.err.empty());
        // The first newline must also be the last character, which proves a single, terminated
        // line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

TEST_F(LevelCommands, GenerateWritesLevelsAndPar) {
    // The test does not create this folder; the command has to do it.
    const auto out = scratch / "Level";
    const ToolResult run =
        tubes({"generate", "--out", out.string(), "--first", "1", "--last", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // rfind with position 0 only matches at the start, so this is a prefix test; the lines for
    // levels 2 and 3 follow it.
    EXPECT_EQ(run.out.rfind("{\"level\":1,\"text\":\"2211;11--;22--\",\"par\":2}\n", 0), 0u)
        << run.out;
    EXPECT_EQ(tt::test::readFile(out / "1.txt"), "2211;11--;22--\n");
    // The shipped files come from the same command: the first levels must match them.
    for (const char* name : {"2.txt", "3.txt"}) {
        EXPECT_EQ(
            tt::test::readFile(out / name),
            tt::test::readFile(std::filesystem::path(TT_SOURCE_DIR) / "resources" / "Level" / name))
            << name;
    }
    const std::string par = tt::test::readFile(out / "par.csv");
    // Level 1 is "2211;11--;22--": 0>1 pours the two 1s onto tube 1 and 0>2 the two 2s onto tube
    // 2, hence par 2 with no empty tube.
    EXPECT_EQ(
        par.rfind("level,par,colours,capacity,empties,rows,solution\n1,2,2,4,0,1,0>1 0>2\n", 0), 0u)
        << par;
}

}  // namespace

namespace {

// The challenge texts are made all together (the hard ones depend on the normal ones), from the
// campaign's par file: a range or a folder without one is refused before anything is written.
TEST_F(LevelCommands, GenerateChallengeRefusesARangeOrAMissingCampaign) {
    const auto out = scratch / "Challenge";
    // The range alone must cause the refusal, so no campaign folder is named here.
    const ToolResult ranged = tubes({"generate", "--challenge", "--first", "3", "--out", out.string()});
    EXPECT_EQ(ranged.exitCode, 2) << ranged.err;
    const ToolResult missing = tubes({"generate", "--challenge", "--campaign",
                                      (scratch / "nowhere").string(), "--out", out.string()});
    EXPECT_EQ(missing.exitCode, 2) << missing.err;
    // The message has to name the file that could not be found, not just fail.
    EXPECT_NE(missing.err.find("par.csv"), std::string::npos) << missing.err;
    // Covers both runs, since they were given the same output folder.
    EXPECT_FALSE(std::filesystem::exists(out / "par.csv"));
}

}  // namespace
