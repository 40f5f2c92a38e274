/*
 * Drives the level editor of the real game binary with scripted taps, drags and keys, then checks
 * its messages, the level files it leaves and its final picture. The fixture gives every test a
 * levels folder with three shipped levels and a data folder, and editor() starts one headless run
 * on them. Runs in one test share those folders, so a later script can act on what an earlier one
 * saved. Scripts tap fixed pixels, so they depend on the screen layout and on the order of the
 * file list. Pictures are compared with stored golden images.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/Golden.h"
#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Where the editor's controls are on its 720x1280 screen (window pixels, y down): the toolbar,
// the second palette colour, the capacity slider at 4, tube slots 100 px apart, the message
// box's button, the file dialog's name field, list entries, action and cancel buttons, and
// the replay's buttons.
constexpr const char* kBuildSolveReplaySave = R"(# four tubes of capacity 4 from two colours
0.2 tap 65 680
0.4 tap 165 680
0.6 tap 265 680
0.8 tap 365 680
1.0 tap 397 392
1.2 tap 42 838
1.4 tap 142 838
1.6 drag 142 217 65 712 0.3
2.0 drag 142 217 65 582 0.3
2.4 drag 142 217 165 777 0.3
2.8 drag 142 217 165 647 0.3
# solve, close the message, step the replay to its end and go back
3.2 tap 80 125
4.5 tap 360 798
5.0 tap 595 1210
5.2 tap 595 1210
5.4 tap 595 1210
5.6 tap 595 1210
5.8 tap 595 1210
6.0 tap 595 1210
6.2 tap 595 1210
6.4 tap 595 1210
6.6 tap 595 1210
6.8 tap 595 1210
7.0 tap 360 1210
# save as my_level
7.4 tap 360 125
7.7 tap 360 380
7.9 text my_level
8.2 tap 220 958
8.5 tap 360 798
8.8 quit
)";

// The list holds 2, 19, 20 and my_level, in that order.
constexpr const char* kDeleteThenLoad = R"(0.2 tap 640 125
0.5 tap 360 624
0.7 tap 220 958
1.0 tap 360 798
1.2 tap 500 958
1.5 tap 500 125
1.8 tap 360 512
2.0 tap 220 958
2.3 tap 360 798
2.6 quit
)";

class LevelEditor : public testing::Test {
protected:
    // Works on copies, so saving and deleting never touch the shipped files. The three names also
    // decide where the scripts must tap in the file list.
    void SetUp() override {
        fs::create_directories(levels);
        for (const char* level : {"2.txt", "19.txt", "20.txt"}) {
            fs::copy_file(fs::path(TT_SOURCE_DIR) / "resources" / "Level" / level, levels / level);
        }
    }

    // Starts the editor from scratch with the given script; `extra` adds options such as a
    // screenshot path or a frame limit.
    tt::test::ProcessResult editor(const std::string& script, std::vector<std::string> extra = {}) {
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before the game starts.
        std::ofstream(dir / "script.txt") << script;
        std::vector<std::string> args = {"--editor",     "--headless",
                                         "--fixed-step", "--script",
                                         (dir / "script.txt").string(), "--levels-dir",
                                         levels.string(), "--data-dir", (dir / "data").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        // The dummy audio driver lets the game run on machines without a sound device.
        return tt::test::runProgram(TT_GAME_BINARY, args, dir.path(),
                                    {"SDL_AUDIODRIVER=dummy", ""});
    }

    ::testing::AssertionResult pictureMatches(const fs::path& shot, const char* golden) {
        // The surface belongs to this function; the result is kept in a variable so that the
        // picture can be freed before returning.
        SDL_Surface* picture = IMG_Load(shot.string().c_str());
        if (!picture) return ::testing::AssertionFailure() << "no picture at " << shot;
        auto result = tt::test::matchesGolden(picture, golden);
        SDL_FreeSurface(picture);
        return result;
    }

    tt::test::TempDir dir;
    // Built from `dir`, so it must stay declared after it: members are initialised in declaration
    // order.
    fs::path levels = dir / "levels";
};

TEST_F(LevelEditor, BuildsSolvesReplaysSavesDeletesAndLoads) {
    const auto built = editor(kBuildSolveReplaySave);
    ASSERT_EQ(0, built.exitCode) << built.err;
    // One search for the joined text checks the order and also that no other output came between
    // these messages.
    EXPECT_NE(std::string::npos, built.out.find("editor: Calculating . . .\n"
                                                "editor: Success\n"
                                                "editor: Saved.\n"))
        << built.out;
    const std::string saved = tt::test::readFile(levels / "my_level.txt");
    // Units are 65 px apart with the lowest at y 777, then 712, 647 and 582. The drags put colour
    // 1 at 712 and 582 in the first tube, giving 0101, and at 777 and 647 in the second, giving
    // 1010. The two tubes left alone are saved as empty text.
    EXPECT_EQ("0101;1010;;\n", saved);

    // The saved file is a level the game takes, with balanced colours and a solution.
    const auto checked = tt::test::runProgram(TT_TUBES_BINARY, {"check", saved}, dir.path());
    ASSERT_EQ(0, checked.exitCode) << checked.err;
    const auto verdict = nlohmann::json::parse(checked.out);
    EXPECT_TRUE(verdict["ok"].get<bool>()) << checked.out;
    EXPECT_TRUE(verdict["balanced"].get<bool>()) << checked.out;
    EXPECT_EQ(4, verdict["capacity"].get<int>());
    EXPECT_EQ("solved", verdict["solver"]["verdict"].get<std::string>());

    const auto shot = dir / "loaded.png";
    // List entries are 56 px apart from y 456, so 624 is the fourth, my_level, and 512 is the
    // second, level 19. This only holds because the first run saved into the same folder.
    const auto second = editor(kDeleteThenLoad, {"--screenshot", shot.string()});
    ASSERT_EQ(0, second.exitCode) << second.err;
    EXPECT_NE(std::string::npos, second.out.find("editor: Deleted.\neditor: Success.\n"))
        << second.out;
    EXPECT_FALSE(fs::exists(levels / "my_level.txt"));
    for (const char* kept : {"2.txt", "19.txt", "20.txt"}) EXPECT_TRUE(fs::exists(levels / kept));
    // Level 19 on the editor's tubes, in the game's colours.
    EXPECT_TRUE(pictureMatches(shot, "editor_board"));
}

TEST_F(LevelEditor, TheReplayShowsItsStep) {
    // At 60 frames a second, 318 frames end at 5.3 s: the Next taps at 5.0 and 5.2 have happened,
    // the one at 5.4 has not. The replay opens on step 1, so two taps show step 3.
    const auto shot = dir / "replay.png";
    // Stopped after the second Next: step 3 of the solution.
    const auto run = editor(kBuildSolveReplaySave, {"--frames", "318", "--screenshot", shot.string()});
    ASSERT_EQ(0, run.exitCode) << run.err;
    EXPECT_TRUE(pictureMatches(shot, "editor_replay"));
}

TEST_F(LevelEditor, TheSolverCountsOneStateAFrameAndCancels) {
    // Opens the file dialog and picks the third entry, y 568, which is level 20; both runs below
    // start with it.
    const std::string load = "0.2 tap 500 125\n0.5 tap 360 568\n0.7 tap 220 958\n1.0 tap 360 798\n";
    // Level 20 takes the search longer than the half second before the picture.
    const auto shot = dir / "counting.png";
    // 102 frames are 1.7 s, half a second after the tap on Solve at 1.2. With a fixed step and one
    // state per frame, the number in the picture is the same on every machine.
    const auto counting =
        editor(load + "1.2 tap 80 125\n", {"--frames", "102", "--screenshot", shot.string()});
    ASSERT_EQ(0, counting.exitCode) << counting.err;
    // The newline matters: loading a file reports "Success." with a full stop, while the solver's
    // message has none.
    EXPECT_EQ(std::string::npos, counting.out.find("editor: Success\n")) << counting.out;
    EXPECT_TRUE(pictureMatches(shot, "editor_solver_counting"));

    // Cancel closes the message box and leaves the board on the editing screen.
    const auto cancelled = editor(load + "1.2 tap 80 125\n1.5 tap 360 798\n2.5 quit\n",
                                  {"--screenshot", (dir / "cancelled.png").string()});
    ASSERT_EQ(0, cancelled.exitCode) << cancelled.err;
    // The run goes on for a second after Cancel at 1.5 s, so a search that kept going would have
    // time to report.
    EXPECT_EQ(std::string::npos, cancelled.out.find("editor: Success\n")) << cancelled.out;
    EXPECT_TRUE(pictureMatches(dir / "cancelled.png", "editor_board_20"));
}

TEST_F(LevelEditor, RefusedNamesAndEmptyBoards) {
    // A name that climbs out of the folder, then no name at all, then a Solve of nothing.
    const auto run = editor(
        "0.2 tap 360 125\n0.5 tap 360 380\n0.7 text ../outside\n1.0 tap 220 958\n1.3 tap 360 798\n"
        "1.5 tap 500 958\n"
        "1.8 tap 360 125\n2.0 tap 220 958\n2.3 tap 360 798\n2.5 tap 500 958\n"
        "2.8 tap 80 125\n3.1 tap 360 798\n3.4 quit\n");
    // Refusals are shown in message boxes; the editor keeps running and still exits normally at
    // the quit.
    ASSERT_EQ(0, run.exitCode) << run.err;
    EXPECT_NE(std::string::npos,
              run.out.find("editor: A file name is 1 to 64 letters, digits, '_' or '-'.\n"
                           "editor: You must provide a name for the file. Either by picking a "
                           "file that already exists or by typing one.\n"
                           "editor: The number of beakers can't be lesser than 2.\n"))
        << run.out;
    // This is where "../outside" would land if the name were simply joined to the levels folder.
    EXPECT_FALSE(fs::exists(dir / "outside.txt"));
    // Still the three files from SetUp, so no file was written under another name either.
    EXPECT_EQ(3, std::distance(fs::directory_iterator(levels), fs::directory_iterator()));
}

TEST_F(LevelEditor, TestPlayChangesNoSavesAndComesBack) {
    // The same folder editor() passes to the game, so the values stored below are the player's
    // saves during the test play.
    const std::string data = (dir / "data").string();
    const std::vector<std::vector<std::string>> saves = {
        {"LEVEL_UNLOCK", "7"}, {"COIN_IN_GAME", "500"}, {"numberUndo", "2"}, {"numberHint", "1"}};
    for (const auto& save : saves) {
        const auto set = tt::test::runProgram(
            TT_TUBES_BINARY, {"store", "set", save[0], save[1], "--type", "int", "--data-dir", data},
            dir.path());
        ASSERT_EQ(0, set.exitCode) << set.err;
    }
    // Load level 2, play it, win it with the skip key; play again and leave with Escape.
    const auto run = editor(
        "0.2 tap 500 125\n0.5 tap 360 456\n0.7 tap 220 958\n1.0 tap 360 798\n"
        "1.3 tap 220 125\n2.0 key S\n4.0 tap 220 125\n4.5 key Escape\n5.0 quit\n",
        {"--screenshot", (dir / "back.png").string()});
    // The second test play is tapped at 4.0 s, so the win from the S key at 2.0 must have led back
    // to the editor by then.
    ASSERT_EQ(0, run.exitCode) << run.err;
    // The same level text both times shows that the first play did not change the edited board.
    EXPECT_NE(std::string::npos, run.out.find("editor: test play 7577;7555;;;\n"
                                              "editor: test play won\n"
                                              "editor: test play 7577;7555;;;\n"
                                              "editor: test play left\n"))
        << run.out;
    const auto store =
        tt::test::runProgram(TT_TUBES_BINARY, {"store", "list", "--data-dir", data}, dir.path());
    ASSERT_EQ(0, store.exitCode) << store.err;
    const auto after = nlohmann::json::parse(store.out);
    // Equal sizes rule out added keys; the loop then rules out changed values.
    EXPECT_EQ(saves.size(), after.size()) << store.out;
    for (const auto& save : saves) {
        EXPECT_EQ(std::stoi(save[1]), after[save[0]]["value"].get<int>()) << store.out;
    }
    EXPECT_TRUE(pictureMatches(dir / "back.png", "editor_board_2"));
}

}  // namespace
