// --safe-area: the game as a phone with cut-outs would show it. The screens and the board keep
// out of the covered edges; a bad value stops the start in one line. Through the game binary.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "support/Golden.h"
#include "support/NoAds.h"
#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

using tt::test::ProcessResult;

ProcessResult runGame(const tt::test::TempDir& scratch, const std::vector<std::string>& args) {
    return tt::test::runProgram(TT_GAME_BINARY, args, scratch.path(), {"SDL_AUDIODRIVER=dummy", ""});
}

// A three-row level (150) under a bottom home bar and under side cut-outs in landscape: the
// level sign, the power-up bar and the whole board stay inside the safe area.
TEST(SafeArea, TheScreensAndABoardOfThreeRowsKeepOutOfTheInsets) {
    struct Case {
        const char* insets;
        const char* size;
        const char* golden;
    };
    for (Case c : {Case{"0,0,88,0", "720x1280", "board_level150_safe_0_0_88_0_720x1280"},
                   Case{"0,60,0,60", "1280x720", "board_level150_safe_0_60_0_60_1280x720"}}) {
        SCOPED_TRACE(c.insets);
        tt::test::TempDir saves, scratch;
        const std::string shot = (scratch.path() / "board.png").string();
        // An earlier start answered the privacy question and no ad fills: no prompt, no ads.
        ASSERT_TRUE(tt::test::PresetNoAds(TT_TUBES_BINARY, saves.path(), scratch.path()));
        ProcessResult game =
            runGame(scratch, {"--headless", "--fixed-step", "--level", "150", "--size", c.size,
                              "--frames", "60", "--safe-area", c.insets, "--data-dir",
                              saves.path().string(), "--screenshot", shot});
        ASSERT_EQ(0, game.exitCode) << game.err;
        SDL_Surface* picture = IMG_Load(shot.c_str());
        ASSERT_NE(nullptr, picture);
        EXPECT_TRUE(tt::test::matchesGolden(picture, c.golden));
        SDL_FreeSurface(picture);
    }
}

// Anything but four whole pixel counts from 0 to 4096 is refused before the game starts.
TEST(SafeArea, ABadValueIsOneLineAndExitTwo) {
    for (const char* bad : {"", "0,0,88", "0,0,88,0,0", "a,b,c,d", "-1,0,0,0", "0,0,4097,0",
                            "0,0,88,0x", "0;0;88;0", "0, 0,88,0", "1.5,0,0,0"}) {
        SCOPED_TRACE(bad);
        tt::test::TempDir saves, scratch;
        const auto folder = saves.path() / "saves";
        ProcessResult game = runGame(scratch, {"--headless", "--safe-area", bad, "--data-dir",
                                               folder.string()});
        EXPECT_EQ(2, game.exitCode);
        EXPECT_EQ(0u, game.err.find("timbertubes: --safe-area: "));
        EXPECT_EQ(1, std::count(game.err.begin(), game.err.end(), '\n')) << game.err;
        EXPECT_FALSE(std::filesystem::exists(folder)) << "the game started";
    }
}

}  // namespace
