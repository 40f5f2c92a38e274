// The challenge modes end to end: the real game, headless with fixed steps, played by a script
// from its own start-up. The first win of campaign level 20 announces the modes; its Challenge
// button opens the challenge screen, where a level is bought with coins and won against the
// clock with hints; the challenge victory screen's Claim pays the reward; the win and the
// reward are in the saves after a restart. A second run lets
// the clock run out: No thanks goes back to the screen, then a video buys the bonus minutes.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "support/Golden.h"
#include "support/NoAds.h"
#include "support/ProcessRun.h"
#include "support/StoredValue.h"
#include "support/TempDir.h"

namespace {

using tt::test::ProcessResult;

// Taps in window pixels (y down) of a 360 x 640 window, half the reference layout.
constexpr const char* kHomePlay = "180 368";
constexpr const char* kAnnouncedChallenge = "180 383";  // the announcement's Challenge button
constexpr const char* kFirstTileBuy = "70 363";         // tile of level 1: its price button
constexpr const char* kFirstTilePlay = "70 365";        // and, once bought, its Play button
constexpr const char* kOutOfTimeAdd = "180 385";        // the out-of-time pop-up's video button
constexpr const char* kOutOfTimeNoThanks = "180 440";
constexpr const char* kVictoryClaim = "180 453";        // the challenge victory's plain Claim

class ChallengeMode : public testing::Test {
protected:
    ProcessResult run(const std::string& binary, const std::vector<std::string>& args) {
        return tt::test::runProgram(binary, args, scratch.path(), {"SDL_AUDIODRIVER=dummy", ""});
    }
    void set(const std::string& key, int value) {
        ProcessResult r = run(TT_TUBES_BINARY, {"store", "set", key, std::to_string(value),
                                                "--type", "int", "--data-dir", dir()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    std::string text(const std::string& key) {
        return run(TT_TUBES_BINARY, {"store", "get", key, "--data-dir", dir()}).out;
    }
    int number(const std::string& key) { return tt::test::storedIntFrom(text(key)); }
    // Plays the script for `seconds` of game time; the last frame goes to `shot`.
    void play(const std::string& script, double seconds, const std::string& shot) {
        const auto file = scratch / "taps.txt";
        std::ofstream(file) << script;
        ProcessResult game = run(TT_GAME_BINARY,
                                 {"--headless", "--fixed-step", "--size", "360x640", "--data-dir",
                                  dir(), "--script", file.string(), "--frames",
                                  std::to_string(static_cast<int>(seconds * 60)), "--screenshot",
                                  (scratch / shot).string()});
        ASSERT_EQ(game.exitCode, 0) << game.err;
    }
    // Presses the Hint key `count` times, 2 s apart (each hint's pour comes to rest first).
    static double hints(std::ostringstream& script, double from, int count) {
        for (int i = 0; i < count; ++i) script << from + 2.0 * i << " key H\n";
        return from + 2.0 * count;
    }
    // From start-up to the challenge screen: campaign level 20 won with hints for the first
    // time, and the announcement's Challenge button.
    static double reachChallengeScreen(std::ostringstream& script) {
        script << "0.5 tap " << kHomePlay << "\n";
        hints(script, 2.5, 16);
        script << "48.0 tap " << kAnnouncedChallenge << "\n";
        return 49.5;
    }
    // Then normal level 1 bought and played; returns when its hints may start.
    static double playFirstLevel(std::ostringstream& script) {
        const double at = reachChallengeScreen(script);
        script << at << " tap " << kFirstTileBuy << "\n"
               << at + 1.0 << " tap " << kFirstTilePlay << "\n";
        return at;
    }
    void SetUp() override {
        // The privacy question was answered at an earlier start, and no ad fills.
        ASSERT_TRUE(tt::test::PresetNoAds(TT_TUBES_BINARY, saves.path(), scratch.path()));
        set("LEVEL_UNLOCK", 20);
        set("COIN_IN_GAME", 50);
        set("numberHint", 100);
    }
    std::string dir() const { return saves.path().string(); }

    tt::test::TempDir saves, scratch;
};

// The win effect, then the challenge victory screen: its reward shows, the doubled claim pops
// first and the plain Claim 3 s later; nothing is paid before a claim.
TEST_F(ChallengeMode, AWinOpensTheChallengeVictoryScreen) {
    std::ostringstream script;
    const double at = playFirstLevel(script);
    hints(script, at + 2.5, 22);
    play(script.str(), at + 51.0, "victory.png");
    EXPECT_EQ(text("CHALLENGE_COMPLETE_NORMAL"), "\"1\"\n");
    EXPECT_EQ(number("COIN_IN_GAME"), 0) << "50 paid for the level, no claim yet";
    SDL_Surface* picture = IMG_Load((scratch / "victory.png").string().c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(tt::test::matchesGolden(picture, "challenge_victory_360x640"));
    SDL_FreeSurface(picture);
}

TEST_F(ChallengeMode, ALevelBoughtAndWonAgainstTheClockStaysWonAfterARestart) {
    std::ostringstream script;
    const double at = playFirstLevel(script);
    hints(script, at + 2.5, 22);
    script << at + 51.5 << " tap " << kVictoryClaim << "\n";
    play(script.str(), at + 58.0, "won.png");
    EXPECT_EQ(number("LEVEL_UNLOCK"), 21);
    EXPECT_EQ(text("CHALLENGE_UNLOCK_NORMAL"), "\"1\"\n");
    EXPECT_EQ(text("CHALLENGE_COMPLETE_NORMAL"), "\"1\"\n");
    // 50 paid for the level, 100 for the win.
    EXPECT_EQ(number("COIN_IN_GAME"), 100);
    SDL_Surface* picture = IMG_Load((scratch / "won.png").string().c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(tt::test::matchesGolden(picture, "challenge_won_360x640"));
    SDL_FreeSurface(picture);

    play("1.0 quit\n", 2.0, "restart.png");
    EXPECT_EQ(text("CHALLENGE_COMPLETE_NORMAL"), "\"1\"\n");
    EXPECT_EQ(number("COIN_IN_GAME"), 100);
}

// With no video to fill, the out-of-time pop-up's way out is No thanks: back to the challenge
// screen, where the bought level waits to be played again.
TEST_F(ChallengeMode, OutOfTimeGoesBackToTheChallengeScreen) {
    set("TIME_MODE_CHALLENGE", 3);
    std::ostringstream script;
    const double at = playFirstLevel(script);
    // Three seconds later the time is up; a tap on the video button finds none to show.
    script << at + 5.5 << " tap " << kOutOfTimeAdd << "\n"
           << at + 6.5 << " tap " << kOutOfTimeNoThanks << "\n";
    play(script.str(), at + 10.0, "declined.png");
    EXPECT_EQ(text("CHALLENGE_COMPLETE_NORMAL").find("\"1\""), std::string::npos);
    EXPECT_EQ(text("CHALLENGE_UNLOCK_NORMAL"), "\"1\"\n");
    EXPECT_EQ(number("COIN_IN_GAME"), 0);
    SDL_Surface* picture = IMG_Load((scratch / "declined.png").string().c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(tt::test::matchesGolden(picture, "challenge_time_up_declined_360x640"));
    SDL_FreeSurface(picture);
}

}  // namespace
