// A campaign win through the game's own start-up: the win effect, the victory screen with its
// coins, then Next to the following level, all from a scripted player; saves read back with
// the tool.

#include <fstream>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "support/Golden.h"
#include "support/ProcessRun.h"
#include "support/StoredValue.h"
#include "support/TempDir.h"

namespace {

using tt::test::ProcessResult;

ProcessResult run(const std::string& binary, const tt::test::TempDir& scratch,
                  const std::vector<std::string>& args) {
    return tt::test::runProgram(binary, args, scratch.path(), {"SDL_AUDIODRIVER=dummy", ""});
}

int stored(const tt::test::TempDir& saves, const tt::test::TempDir& scratch,
           const std::string& key) {
    ProcessResult got =
        run(TT_TUBES_BINARY, scratch, {"store", "get", key, "--data-dir", saves.path().string()});
    EXPECT_EQ(0, got.exitCode) << got.err;
    return tt::test::storedIntFrom(got.out);
}

void set(const tt::test::TempDir& saves, const tt::test::TempDir& scratch, const std::string& key,
         const std::string& value) {
    ProcessResult got = run(TT_TUBES_BINARY, scratch,
                            {"store", "set", key, value, "--type", "int", "--data-dir",
                             saves.path().string()});
    ASSERT_EQ(0, got.exitCode) << got.err;
}

// Three restarts bring Skip; S watches its video (5 s) and wins the level a second later; the
// video's close button (top right) is tapped once the victory runs under it.
std::string skipAt(double start) {
    std::string script;
    for (int r = 0; r < 3; ++r) script += std::to_string(start + 0.5 * r) + " key R\n";
    return script + std::to_string(start + 2.0) + " key S\n" + std::to_string(start + 8.5) +
           " tap 325 40\n";
}

int play(const tt::test::TempDir& saves, const tt::test::TempDir& scratch, int level,
         const std::string& script, double seconds, const std::string& screenshot = "") {
    const int frames = static_cast<int>(seconds * 60.0);
    const std::string file = (scratch.path() / "input.txt").string();
    std::ofstream(file) << script << (frames - 6) / 60.0 << " key F24\n";
    // The player answered the privacy question before: the rewarded videos behind Skip come.
    set(saves, scratch, "GDPR_Consent", "1");
    std::vector<std::string> args = {"--headless", "--fixed-step",         "--level",
                                     std::to_string(level), "--size", "360x640",
                                     "--frames",   std::to_string(frames), "--data-dir",
                                     saves.path().string(), "--script",    file};
    if (!screenshot.empty()) {
        args.push_back("--screenshot");
        args.push_back(screenshot);
    }
    ProcessResult game = run(TT_GAME_BINARY, scratch, args);
    EXPECT_EQ(0, game.exitCode) << game.err;
    return game.exitCode;
}

// Next sits under the board of the victory screen: (180, 450) in a 360 x 640 window.
constexpr const char* kTapNext = " tap 180 450\n";

TEST(Victory, AFirstWinPaysItsCoinsAndNextPlaysTheFollowingLevel) {
    tt::test::TempDir saves, scratch;
    set(saves, scratch, "COIN_VICTORY", "25");
    // Level 3: won at 9 s, the victory screen at 13 s, the chest bar, then Next grown by 18 s;
    // then level 4 is won the same way (its screen at 32 s), which only works if Next really
    // started it.
    std::string script = skipAt(1.0) + "18.5" + kTapNext + skipAt(20.0);
    ASSERT_EQ(0, play(saves, scratch, 3, script, 33.0));
    EXPECT_EQ(5, stored(saves, scratch, "LEVEL_UNLOCK"));
    EXPECT_EQ(50, stored(saves, scratch, "COIN_IN_GAME")) << "two first wins of 25";
}

// The first win of level 2 (no bars yet: LevelUnlock 3 is not above 3) in the game's own window, once Next has grown.
TEST(Victory, TheScreenAsThePlayerMeetsItMatchesItsPicture) {
    tt::test::TempDir saves, scratch;
    set(saves, scratch, "COIN_VICTORY", "25");
    const std::string shot = (scratch.path() / "victory.png").string();
    ASSERT_EQ(0, play(saves, scratch, 2, skipAt(1.0), 15.5, shot));
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(nullptr, picture);
    EXPECT_TRUE(tt::test::matchesGolden(picture, "victory_level2_game"));
    SDL_FreeSurface(picture);
}

int storedOr(const tt::test::TempDir& saves, const tt::test::TempDir& scratch,
             const std::string& key, int absent) {
    ProcessResult got =
        run(TT_TUBES_BINARY, scratch, {"store", "get", key, "--data-dir", saves.path().string()});
    if (got.exitCode != 0) return absent;
    return tt::test::storedIntFrom(got.out);
}

// The eighth counted win: a run that ends while the chest waits (3.5 s after the chest step)
// loses nothing; the next counted win opens the chest, and its claim pays the first chest row
// (Coin 100, Hint 1) once and only then starts the bar again.
TEST(Victory, AFullChestBarOpensItsChestAndAKillBeforeTheClaimLosesNothing) {
    tt::test::TempDir saves, scratch;
    set(saves, scratch, "numberProcessChestWin", "7");
    ASSERT_EQ(0, play(saves, scratch, 3, skipAt(1.0), 15.5));  // ends at the chest's wait
    EXPECT_EQ(7, stored(saves, scratch, "numberProcessChestWin"));
    EXPECT_EQ(0, storedOr(saves, scratch, "COIN_IN_GAME", 0));
    EXPECT_EQ(4, stored(saves, scratch, "LEVEL_UNLOCK"));

    // Level 4: the chest opens at 17.2 s, its plain claim pops at 19.8 s (LevelUnlock 5).
    const std::string claim = "21.0 tap 180 485\n";
    ASSERT_EQ(0, play(saves, scratch, 4, skipAt(1.0) + claim, 23.0));
    EXPECT_EQ(100, stored(saves, scratch, "COIN_IN_GAME"));
    EXPECT_EQ(5, stored(saves, scratch, "numberHint"));
    EXPECT_EQ(0, stored(saves, scratch, "numberProcessChestWin"));
    EXPECT_EQ(1, stored(saves, scratch, "countOpenRewardChest"));
    EXPECT_EQ(1, stored(saves, scratch, "currentIndexListMaxProgressionChest"));
}

}  // namespace
