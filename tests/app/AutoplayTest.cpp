// The game plays its own campaign through the tap path, as a new player's run would go:
// fresh data folder, levels 1 to 5 won, progress kept in the store for the next start.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "support/ProcessRun.h"
#include "support/StoredValue.h"
#include "support/TempDir.h"

namespace {

using GameRun = tt::test::ProcessResult;

GameRun run(const std::string& binary, const tt::test::TempDir& scratch,
            const std::vector<std::string>& args) {
    return tt::test::runProgram(binary, args, scratch.path(), {"SDL_AUDIODRIVER=dummy", ""});
}

int storedLevelUnlock(const tt::test::TempDir& saves, const tt::test::TempDir& scratch) {
    GameRun got = run(TT_TUBES_BINARY, scratch,
                      {"store", "get", "LEVEL_UNLOCK", "--data-dir", saves.path().string()});
    EXPECT_EQ(0, got.exitCode) << got.err;
    return tt::test::storedIntFrom(got.out);
}

TEST(Autoplay, WinsTheFirstFiveLevelsAndKeepsTheProgress) {
    tt::test::TempDir saves, scratch;
    GameRun game =
        run(TT_GAME_BINARY, scratch,
            {"--headless", "--fixed-step", "--data-dir", saves.path().string(), "--autoplay", "5"});
    ASSERT_EQ(0, game.exitCode) << game.out << game.err;
    EXPECT_NE(std::string::npos, game.out.find("won 5 of 5 levels")) << game.out;
    EXPECT_EQ(6, storedLevelUnlock(saves, scratch));

    // The next start continues at the level reached: one more win moves it on by one.
    GameRun again = run(TT_GAME_BINARY, scratch,
                        {"--headless", "--fixed-step", "--size", "180x320", "--data-dir",
                         saves.path().string(), "--autoplay", "1"});
    ASSERT_EQ(0, again.exitCode) << again.out << again.err;
    EXPECT_EQ(7, storedLevelUnlock(saves, scratch));
}

TEST(Autoplay, StartsAtTheLevelAskedForAndUnlocksIt) {
    tt::test::TempDir saves, scratch;
    GameRun game = run(TT_GAME_BINARY, scratch,
                       {"--headless", "--fixed-step", "--size", "180x320", "--data-dir",
                        saves.path().string(), "--level", "12", "--autoplay", "1"});
    ASSERT_EQ(0, game.exitCode) << game.out << game.err;
    EXPECT_EQ(13, storedLevelUnlock(saves, scratch));
}

// A late level takes sixty pours and more: its time comes from the level, not a flat minute.
// On 392 the hint's own budget ends part way, and following those pours went round in circles.
TEST(Autoplay, WinsALateLevelInTheTimeItsPoursNeed) {
    for (int level : {400, 392}) {
        SCOPED_TRACE(level);
        tt::test::TempDir saves, scratch;
        GameRun game =
            run(TT_GAME_BINARY, scratch,
                {"--headless", "--fixed-step", "--size", "180x320", "--data-dir",
                 saves.path().string(), "--level", std::to_string(level), "--autoplay", "1"});
        ASSERT_EQ(0, game.exitCode) << game.out << game.err;
        EXPECT_EQ(level + 1, storedLevelUnlock(saves, scratch));
    }
}

// A store holding a level past the last number (the largest int, whose next level overflowed)
// continues at the last level; its win keeps the progress there.
TEST(Autoplay, TheLastLevelNumberIsWonWithoutRunningPastIt) {
    tt::test::TempDir saves, scratch;
    GameRun set = run(TT_TUBES_BINARY, scratch,
                      {"store", "set", "LEVEL_UNLOCK", "2147483647", "--type", "int", "--data-dir",
                       saves.path().string()});
    ASSERT_EQ(0, set.exitCode) << set.err;
    GameRun game = run(TT_GAME_BINARY, scratch,
                       {"--headless", "--fixed-step", "--size", "180x320", "--data-dir",
                        saves.path().string(), "--autoplay", "1"});
    ASSERT_EQ(0, game.exitCode) << game.out << game.err;
    EXPECT_NE(std::string::npos, game.out.find("won 1 of 1 levels, LEVEL_UNLOCK 99999"))
        << game.out;
    EXPECT_EQ(99999, storedLevelUnlock(saves, scratch));
}

TEST(Autoplay, FixedStepRunsRepeatPictureForPicture) {
    tt::test::TempDir savesA, savesB, scratch;
    auto shot = [&](const tt::test::TempDir& saves, const std::string& name) {
        std::string png = (scratch / name).string();
        GameRun game =
            run(TT_GAME_BINARY, scratch,
                {"--headless", "--fixed-step", "--size", "180x320", "--data-dir",
                 saves.path().string(), "--autoplay", "3", "--frames", "400", "--screenshot", png});
        EXPECT_NE(-1, game.exitCode) << game.err;
        return tt::test::readFile(png);
    };
    std::string first = shot(savesA, "a.png"), second = shot(savesB, "b.png");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

}  // namespace
