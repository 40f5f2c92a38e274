// The test saves where only rewarded videos fill, through the game binary: a video plays and
// pays while the restarts that would bring an interstitial bring none, and no banner fills.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/NoAds.h"
#include "support/ProcessRun.h"
#include "support/StoredValue.h"
#include "support/TempDir.h"

namespace {

using tt::test::ProcessResult;

class RewardedOnly : public testing::Test {
protected:
    ProcessResult tool(const std::vector<std::string>& args) {
        std::vector<std::string> all = args;
        all.insert(all.end(), {"--data-dir", saves.path().string()});
        return tt::test::runProgram(TT_TUBES_BINARY, all, scratch.path());
    }
    void setInt(const std::string& key, int value) {
        ProcessResult r = tool({"store", "set", key, std::to_string(value), "--type", "int"});
        ASSERT_EQ(0, r.exitCode) << r.err;
    }
    int stored(const std::string& key) {
        return tt::test::storedIntFrom(tool({"store", "get", key}).out);
    }
    int countOf(const std::string& event) {
        int n = 0;
        std::ifstream in(saves.path() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            n += line.find("\"name\":\"" + event + "\"") != std::string::npos ? 1 : 0;
        return n;
    }
    ProcessResult play(int level, const std::string& script, double seconds) {
        const std::string file = (scratch.path() / "input.txt").string();
        std::ofstream(file) << script;
        return tt::test::runProgram(
            TT_GAME_BINARY,
            {"--now", "2026-06-01T00:00", "--headless", "--fixed-step", "--size", "360x640",
             "--frames", std::to_string(static_cast<int>(seconds * 60.0)), "--data-dir",
             saves.path().string(), "--script", file, "--level", std::to_string(level)},
            scratch.path(), {"SDL_AUDIODRIVER=dummy TZ=UTC", ""});
    }

    tt::test::TempDir saves, scratch;
};

// Level 10, restarted at 16 s (past the start's 15 s, and each restart past the 5 s restart gap,
// so each would show an interstitial) three times, which brings Skip; S plays its video, which
// skips the level once watched. Without fill nothing plays and the level stays.
TEST_F(RewardedOnly, AVideoPaysWhileNoInterstitialOrBannerShows) {
    struct Case {
        const char* name;
        bool (*preset)(const std::string&, const std::filesystem::path&,
                       const std::filesystem::path&);
        int videos, unlockAfter;
    };
    for (Case c : {Case{"rewarded only", tt::test::PresetRewardedOnly, 1, 11},
                   Case{"no ads", tt::test::PresetNoAds, 0, 10}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(saves.path());  // fresh saves each
        std::filesystem::create_directories(saves.path());
        ASSERT_TRUE(c.preset(TT_TUBES_BINARY, saves.path(), scratch.path()));
        setInt("LEVEL_UNLOCK", 10);
        setInt("numberRestartCache", 0);
        setInt("TIME_NOT_SHOWINTERTITIAL_RESTARTGAME", 5);
        ProcessResult game = play(10, "16.0 key R\n17.0 key R\n18.0 key R\n19.0 key S\n", 27.0);
        ASSERT_EQ(0, game.exitCode) << game.err;

        EXPECT_EQ(c.videos, countOf("Ads_Reward_Earn"));
        EXPECT_EQ(c.videos > 0, game.err.find("Ad service: Rewarded shown") != std::string::npos)
            << game.err;
        EXPECT_EQ(c.unlockAfter, stored("LEVEL_UNLOCK"));
        EXPECT_EQ(0, countOf("Ads_Inter_Success"));
        for (const char* never : {"Ad service: Interstitial shown", "Ad service: AppOpen shown"})
            EXPECT_EQ(std::string::npos, game.err.find(never)) << never;
        // The banner was asked for and found no ad.
        EXPECT_NE(std::string::npos, game.err.find("banner load failed 509")) << game.err;
    }
}

}  // namespace
