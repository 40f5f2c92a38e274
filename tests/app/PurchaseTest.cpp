#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "support/NoAds.h"
#include "support/ProcessRun.h"
#include "support/TempDir.h"

// The get-more panel end to end: the real game, headless with fixed steps, played by a tap
// script against a saves folder that the designers' tool prepares and reads back.
namespace {

struct ProcessRun {
    int exitCode = -1;
    std::string out;  // stdout, then stderr
};

ProcessRun run(const std::string& binary, const std::vector<std::string>& args,
               const std::filesystem::path& scratch) {
    const tt::test::ProcessResult r = tt::test::runProgram(binary, args, scratch);
    return {r.exitCode, r.out + r.err};
}

// Taps in window pixels (y down) of a 360 x 640 picture, half the reference layout: smaller
// frames keep the run short.
constexpr const char* kPlay = "180 368";        // home screen's Play
constexpr const char* kUndo = "52 555";         // first power-up button
constexpr const char* kHint = "137 555";        // second one
constexpr const char* kUpperOffer = "180 385";  // the get-more panel's upper button (the video)
constexpr const char* kLowerOffer = "180 441";  // its lower one (coins)

class Purchase : public testing::Test {
protected:
    void set(const std::string& key, int value) {
        ProcessRun r =
            run(TT_TUBES_BINARY,
                {"store", "set", key, std::to_string(value), "--type", "int", "--data-dir", dir()},
                scratch.path());
        ASSERT_EQ(r.exitCode, 0) << r.out;
    }
    std::string get(const std::string& key) {
        return run(TT_TUBES_BINARY, {"store", "get", key, "--data-dir", dir()}, scratch.path()).out;
    }
    ProcessRun play(const std::string& script) {
        const auto file = scratch / "taps.txt";
        std::ofstream(file) << script;
        // Unless the test answered the privacy question itself, an earlier start did and no ad
        // fills: no prompt, no ads.
        if (run(TT_TUBES_BINARY, {"store", "get", "GDPR_Consent", "--data-dir", dir()},
                scratch.path())
                .exitCode != 0) {
            EXPECT_TRUE(tt::test::PresetNoAds(TT_TUBES_BINARY, saves.path(), scratch.path()));
        }
        return run(TT_GAME_BINARY,
                   {"--headless", "--fixed-step", "--size", "360x640", "--data-dir", dir(),
                    "--script", file.string(), "--screenshot", (scratch / "last.png").string()},
                   scratch.path());
    }
    std::string dir() const { return saves.path().string(); }

    tt::test::TempDir saves, scratch;
};

TEST_F(Purchase, CoinsBuyTheOfferAndBothSurviveTheQuit) {
    set("COIN_IN_GAME", 500);
    set("numberUndo", 0);
    set("LEVEL_UNLOCK", 6);
    std::ostringstream script;
    script << "0.5 tap " << kPlay << "\n"        // home screen -> level 6 behind the fade
           << "2.5 tap " << kUndo << "\n"        // none left: the get-more panel opens
           << "3.4 tap " << kLowerOffer << "\n"  // pay 200 coins for 8 undos
           << "5.0 tap " << kUndo << "\n"        // nothing to take back: nothing spent
           << "6.0 quit\n";
    ProcessRun game = play(script.str());
    ASSERT_EQ(game.exitCode, 0) << game.out;
    EXPECT_TRUE(std::filesystem::exists(scratch / "last.png"));
    EXPECT_EQ(get("COIN_IN_GAME"), "300\n");
    EXPECT_EQ(get("numberUndo"), "8\n");
}

TEST_F(Purchase, AWatchedVideoPaysHintsAndKeepsTheCoins) {
    set("COIN_IN_GAME", 500);
    set("numberHint", 0);
    set("LEVEL_UNLOCK", 6);
    // The privacy question was answered; no banner moves the power-up bar from under the taps.
    set("GDPR_Consent", 1);
    set("MIN_LEVEL_NOT_BANNER", 100);
    std::ostringstream script;
    script << "0.5 tap " << kPlay << "\n"
           << "2.5 tap " << kHint << "\n"
           << "3.4 tap " << kUpperOffer << "\n"  // the video counts down 5 s
           << "9.5 quit\n";
    ProcessRun game = play(script.str());
    ASSERT_EQ(game.exitCode, 0) << game.out;
    EXPECT_EQ(get("numberHint"), "5\n");
    EXPECT_EQ(get("COIN_IN_GAME"), "500\n");
}

TEST_F(Purchase, TooFewCoinsBuyNothing) {
    set("COIN_IN_GAME", 120);
    set("numberUndo", 0);
    set("LEVEL_UNLOCK", 6);
    std::ostringstream script;
    script << "0.5 tap " << kPlay << "\n"
           << "2.5 tap " << kUndo << "\n"
           << "3.4 tap " << kLowerOffer << "\n"
           << "4.2 quit\n";
    ProcessRun game = play(script.str());
    ASSERT_EQ(game.exitCode, 0) << game.out;
    EXPECT_EQ(get("COIN_IN_GAME"), "120\n");
    EXPECT_EQ(get("numberUndo"), "0\n");
}

}  // namespace

TEST_F(Purchase, KeyboardPowerUpsSpendTheStoredInventory) {
    set("numberHint", 2);
    set("LEVEL_UNLOCK", 6);
    std::ostringstream script;
    script << "0.5 tap " << kPlay << "\n"
           << "2.5 key H\n"  // the hint shortcut spends like the button
           << "3.5 quit\n";
    ProcessRun game = play(script.str());
    ASSERT_EQ(game.exitCode, 0) << game.out;
    EXPECT_EQ(get("numberHint"), "1\n");
}
