// The gameplay screen as the game starts it: the run-time values behind its buttons (restarts
// and Skip), the keys that follow the buttons, and the board fitted into the screen around it.
// Everything goes through the game binary with a scripted player and a fresh data folder.

#include <fstream>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/Golden.h"
#include "support/NoAds.h"
#include "support/ProcessRun.h"
#include "support/StoredValue.h"
#include "support/TempDir.h"

namespace {

using tt::test::ProcessResult;

ProcessResult run(const std::string& binary, const tt::test::TempDir& scratch,
                  const std::vector<std::string>& args) {
    return tt::test::runProgram(binary, args, scratch.path(), {"SDL_AUDIODRIVER=dummy", ""});
}

// Plays `script` on campaign level `level` for `frames` frames; the exit code.
int play(const tt::test::TempDir& saves, const tt::test::TempDir& scratch, int level,
         const std::string& script, int frames, const std::string& size = "360x640",
         const std::string& screenshot = "") {
    std::vector<std::string> args = {
        "--headless", "--fixed-step",         "--level",    std::to_string(level), "--size", size,
        "--frames",   std::to_string(frames), "--data-dir", saves.path().string()};
    if (!script.empty()) {
        const std::string file = (scratch.path() / "input.txt").string();
        // A key that does nothing, just before the last frame: the run lasts the whole time.
        std::ofstream(file) << script << (frames - 6) / 60.0 << " key F24\n";
        args.push_back("--script");
        args.push_back(file);
    }
    if (!screenshot.empty()) {
        args.push_back("--screenshot");
        args.push_back(screenshot);
    }
    // Unless the test answered the privacy question itself, an earlier start did and no ad
    // fills: no prompt, no ads.
    if (run(TT_TUBES_BINARY, scratch, {"store", "get", "GDPR_Consent", "--data-dir",
                                        saves.path().string()})
            .exitCode != 0) {
        EXPECT_TRUE(tt::test::PresetNoAds(TT_TUBES_BINARY, saves.path(), scratch.path()));
    }
    ProcessResult game = run(TT_GAME_BINARY, scratch, args);
    EXPECT_EQ(0, game.exitCode) << game.err;
    return game.exitCode;
}

// The stored value, or `absent` when the game never wrote the key.
int storedOr(const tt::test::TempDir& saves, const tt::test::TempDir& scratch,
             const std::string& key, int absent) {
    ProcessResult got =
        run(TT_TUBES_BINARY, scratch, {"store", "get", key, "--data-dir", saves.path().string()});
    if (got.exitCode != 0 && got.err.find("no key") != std::string::npos) return absent;
    EXPECT_EQ(0, got.exitCode) << got.err;
    return tt::test::storedIntFrom(got.out);
}

int stored(const tt::test::TempDir& saves, const tt::test::TempDir& scratch,
           const std::string& key) {
    ProcessResult got =
        run(TT_TUBES_BINARY, scratch, {"store", "get", key, "--data-dir", saves.path().string()});
    EXPECT_EQ(0, got.exitCode) << got.err;
    return tt::test::storedIntFrom(got.out);
}

// Skip shows only after the level was restarted REMOVE_NUMBER_RESTART_GAME_SHOW_BTN_SKIP (3)
// times in a row; S does what the button does (a rewarded video, then the level is won), and
// nothing while the button is not there. The restarts are real ones, made with R.
TEST(LevelScreen, SkipComesAfterThreeRealRestartsAndPlaysItsVideo) {
    struct Case {
        const char* name;
        int restarts;
        int unlockAfter;
    };
    for (Case c :
         {Case{"no restart", 0, 12}, Case{"two restarts", 2, 12}, Case{"three restarts", 3, 13}}) {
        SCOPED_TRACE(c.name);
        tt::test::TempDir saves, scratch;
        // The player answered the privacy question before: the rewarded videos come.
        ASSERT_EQ(0, run(TT_TUBES_BINARY, scratch,
                         {"store", "set", "GDPR_Consent", "1", "--type", "int", "--data-dir",
                          saves.path().string()})
                         .exitCode);
        std::string script;
        for (int r = 0; r < c.restarts; ++r) script += std::to_string(1.0 + 0.5 * r) + " key R\n";
        // The video runs five seconds; the victory comes one second after it.
        script += "3.0 key S\n";
        ASSERT_EQ(0, play(saves, scratch, 12, script, 60 * 11));
        EXPECT_EQ(c.unlockAfter, stored(saves, scratch, "LEVEL_UNLOCK"));
    }
}

// H, D, T and Ctrl+Z do what the power-up buttons would do at that moment: nothing on levels
// below LEVEL_SHOW_POWERUP (5), where the bar is hidden; on the Hint tutorial of level 5 the
// extra tube's button is under the overlay while H reaches the Hint button on top of it; on
// level 9 each spends like a tap.
TEST(LevelScreen, PowerUpKeysFollowTheButtons) {
    // Default stocks: 5 undo, 4 hint, 2 drain, 2 extra tubes.
    struct Case {
        const char* name;
        int level;
        int undo, hint, drain, addTube;
    };
    for (Case c : {Case{"bar hidden", 3, 5, 4, 2, 2}, Case{"hint tutorial", 5, 4, 3, 2, 2},
                   Case{"bar shown", 9, 4, 3, 2, 1}}) {
        SCOPED_TRACE(c.name);
        tt::test::TempDir saves, scratch;
        // The undo waits for the hint's pour to come to rest; Drain pressed twice arms and
        // disarms it, which spends nothing.
        const std::string script = "1.0 key T\n1.8 key H\n7.0 key Ctrl+Z\n7.5 key D\n7.7 key D\n";
        ASSERT_EQ(0, play(saves, scratch, c.level, script, 60 * 8));
        EXPECT_EQ(c.undo, storedOr(saves, scratch, "numberUndo", 5));
        EXPECT_EQ(c.hint, storedOr(saves, scratch, "numberHint", 4));
        EXPECT_EQ(c.drain, storedOr(saves, scratch, "numberDrain", 2));
        EXPECT_EQ(c.addTube, storedOr(saves, scratch, "numberAddTube", 2));
    }
}

// A three-row level (150) with the gameplay screen over it: the whole board shows between the
// level sign and the power-up bar, nothing under them, for a tall, a shorter and a landscape
// window.
TEST(LevelScreen, AThreeRowBoardFitsBetweenTheSignAndTheBar) {
    for (const char* size : {"720x1280", "720x1000", "1280x720"}) {
        SCOPED_TRACE(size);
        tt::test::TempDir saves, scratch;
        const std::string shot = (scratch.path() / "board.png").string();
        ASSERT_EQ(0, play(saves, scratch, 150, "", 60, size, shot));
        SDL_Surface* picture = IMG_Load(shot.c_str());
        ASSERT_NE(nullptr, picture);
        EXPECT_TRUE(tt::test::matchesGolden(picture, std::string("board_level150_") + size));
        SDL_FreeSurface(picture);
    }
}

}  // namespace
