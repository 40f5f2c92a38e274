// `tubes` runs the level, store and sound commands itself and hands the commands that need the
// engine's libraries to tubes-engine beside it.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// ldd lists the shared libraries a program is linked against, so the split is checked without
// starting either program.
TEST(ToolHandOver, OnlyTheEngineProgramLoadsTheMediaLibraries) {
    tt::test::TempDir scratch;
    const fs::path tool = TT_TUBES_BINARY;
    const auto front = tt::test::runProgram("ldd", {tool.string()}, scratch.path());
    ASSERT_EQ(0, front.exitCode) << front.err;
    const auto engine =
        tt::test::runProgram("ldd", {(tool.parent_path() / "tubes-engine").string()}, scratch.path());
    ASSERT_EQ(0, engine.exitCode) << engine.err;
    for (const char* library : {"libSDL2-2.0", "libSDL2_image", "librsvg", "libcurl"}) {
        EXPECT_EQ(std::string::npos, front.out.find(library)) << library << " in\n" << front.out;
    }
    // Shows that the search can find a library at all; without it, the absences above could pass
    // on output that names none.
    EXPECT_NE(std::string::npos, engine.out.find("libSDL2_image")) << engine.out;
}

TEST(ToolHandOver, WithoutTheEngineBesideItOnlyTheEngineCommandsFail) {
    tt::test::TempDir scratch;
    // The copy sits in a folder of its own, so no tubes-engine lies beside it.
    const fs::path alone = scratch.path() / "bin" / "tubes";
    fs::create_directories(alone.parent_path());
    fs::copy_file(TT_TUBES_BINARY, alone);
    const auto missing = (alone.parent_path() / "tubes-engine").string();

    // Moves are printed in playing order as from, to, count, with the last character of a tube as
    // its top: 12, 21 becomes 12, 2, 1, then 1, 22, 1, then empty, 22, 11.
    const auto level = tt::test::runProgram(alone.string(), {"solve", "12;21;;"}, scratch.path());
    EXPECT_EQ(0, level.exitCode) << level.err;
    EXPECT_EQ("{\"result\":\"success\",\"moves\":[[1,2,1],[0,1,1],[0,2,1]],\"closed\":3}\n", level.out);

    // Usage is answered before the hand-over, as before.
    const auto help = tt::test::runProgram(alone.string(), {"spin", "--help"}, scratch.path());
    EXPECT_EQ(0, help.exitCode) << help.err;
    EXPECT_NE(std::string::npos, help.out.find("--draws")) << help.out;
    const auto usage = tt::test::runProgram(alone.string(), {"spin"}, scratch.path());
    EXPECT_EQ(2, usage.exitCode) << usage.err;

    // Each command is complete, so it passes the usage check and gets as far as the hand-over.
    // shot.png does not exist in this test, yet the error names the missing program and not the
    // picture.
    const std::vector<std::string> engineCommands[] = {
        {"spin", "--draws", "10"},
        {"daily", "--data-dir", scratch.path().string()},
        {"picture-to-level", "shot.png"},
        {"pick-colour", "shot.png", "1", "2", "--settings", "my.json"},
    };
    for (const auto& args : engineCommands) {
        const auto run = tt::test::runProgram(alone.string(), args, scratch.path());
        // Exit 1 tells a failed start from the usage error's 2.
        EXPECT_EQ(1, run.exitCode) << args[0];
        EXPECT_EQ("", run.out) << args[0];
        EXPECT_EQ("tubes: cannot start " + missing + ": No such file or directory\n", run.err)
            << args[0];
    }
}

}  // namespace
