// The game plays its own campaign through the tap path, as a new player's run would go:
// fresh data folder, levels 1 to 5 won and their screens played through with real taps,
// progress kept in the store for the next start.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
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

int stored(const tt::test::TempDir& saves, const tt::test::TempDir& scratch,
           const std::string& key) {
    GameRun got =
        run(TT_TUBES_BINARY, scratch, {"store", "get", key, "--data-dir", saves.path().string()});
    EXPECT_EQ(0, got.exitCode) << key << ": " << got.err;
    return tt::test::storedIntFrom(got.out);
}

// How often the autoplay's log says it tapped that button ("Panel/Button").
int taps(const GameRun& game, const std::string& button) {
    const std::string line = "autoplay taps " + button + "\n";
    int n = 0;
    for (std::size_t at = game.err.find(line); at != std::string::npos;
         at = game.err.find(line, at + 1))
        ++n;
    return n;
}

// A new player's first start: the privacy prompt comes first, each win's victory screen is
// left through Next (the last one too), and the interstitial shown at a Next is closed once
// its close button shows.
TEST(Autoplay, WinsTheFirstFiveLevelsAndKeepsTheProgress) {
    tt::test::TempDir saves, scratch;
    GameRun game =
        run(TT_GAME_BINARY, scratch,
            {"--headless", "--fixed-step", "--data-dir", saves.path().string(), "--autoplay", "5"});
    ASSERT_EQ(0, game.exitCode) << game.out << game.err;
    EXPECT_NE(std::string::npos, game.out.find("won 5 of 5 levels")) << game.out;
    EXPECT_EQ(6, storedLevelUnlock(saves, scratch));
    EXPECT_EQ(1, taps(game, "PrivacyPanel/ButtonYes"));
    EXPECT_EQ(1, stored(saves, scratch, "GDPR_Consent"));
    EXPECT_EQ(5, taps(game, "VictoryPanel/ButtonNext"));
    EXPECT_GE(taps(game, "AdService/ButtonClose"), 1);

    // The next start continues at the level reached: one more win moves it on by one.
    GameRun again = run(TT_GAME_BINARY, scratch,
                        {"--headless", "--fixed-step", "--size", "180x320", "--data-dir",
                         saves.path().string(), "--autoplay", "1"});
    ASSERT_EQ(0, again.exitCode) << again.out << again.err;
    EXPECT_EQ(7, storedLevelUnlock(saves, scratch));
}

// The eighth counted win opens the chest: the autoplay takes its plain claim (no video), and
// the chest pays once before Next.
TEST(Autoplay, ClaimsAFullChestWithoutAVideo) {
    tt::test::TempDir saves, scratch;
    for (const auto& [key, value] :
         {std::pair<const char*, const char*>{"numberProcessChestWin", "7"}, {"GDPR_Consent", "1"}}) {
        GameRun set = run(TT_TUBES_BINARY, scratch,
                          {"store", "set", key, value, "--type", "int", "--data-dir",
                           saves.path().string()});
        ASSERT_EQ(0, set.exitCode) << set.err;
    }
    GameRun game = run(TT_GAME_BINARY, scratch,
                       {"--headless", "--fixed-step", "--size", "180x320", "--data-dir",
                        saves.path().string(), "--level", "4", "--autoplay", "1"});
    ASSERT_EQ(0, game.exitCode) << game.out << game.err;
    EXPECT_EQ(1, taps(game, "VictoryPanel/ButtonClaim"));
    EXPECT_EQ(1, taps(game, "VictoryPanel/ButtonNext"));
    EXPECT_EQ(100, stored(saves, scratch, "COIN_IN_GAME")) << "the first chest's coins, once";
    EXPECT_EQ(0, stored(saves, scratch, "numberProcessChestWin"));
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
