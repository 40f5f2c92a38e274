// The ads where the player meets them, through the game binary: an interstitial card over the
// level when its gap has passed, nothing but a logged failure when no ad fills, the banner
// under a three-row board that still shows whole and on the screens that have it, rewarded
// videos that pay only when paid, timed wins through the victory screen's Next, and app-open
// ads on the player's return.

#include <filesystem>
#include <fstream>
#include <sstream>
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

class Ads : public testing::Test {
protected:
    void set(const std::string& key, const std::string& value, const char* type = "int") {
        ProcessResult r = tt::test::runProgram(
            TT_TUBES_BINARY, {"store", "set", key, value, "--type", type, "--data-dir", dir()},
            scratch.path());
        ASSERT_EQ(0, r.exitCode) << r.err;
    }
    int stored(const std::string& key) {
        ProcessResult r = tt::test::runProgram(TT_TUBES_BINARY,
                                               {"store", "get", key, "--data-dir", dir()},
                                               scratch.path());
        EXPECT_EQ(0, r.exitCode) << r.err;
        return tt::test::storedIntFrom(r.out);
    }
    // Plays `script` on campaign level `level` (0: from the home screen) for `seconds`; a
    // screenshot of the last frame. The wall clock starts at midnight UTC and steps with the
    // frames, so event times repeat.
    ProcessResult play(int level, const std::string& script, double seconds,
                       const std::string& size = "360x640") {
        const std::string file = (scratch.path() / "input.txt").string();
        std::ofstream(file) << script;
        const int frames = static_cast<int>(seconds * 60.0);
        std::vector<std::string> args = {"--now",    "2026-06-01T00:00", "--headless",
                                         "--fixed-step", "--size",       size,
                                         "--frames", std::to_string(frames), "--data-dir",
                                         dir(),      "--script",         file,
                                         "--screenshot", shot()};
        if (level > 0) {
            args.push_back("--level");
            args.push_back(std::to_string(level));
        }
        ProcessResult game = tt::test::runProgram(TT_GAME_BINARY, args, scratch.path(),
                                                  {"SDL_AUDIODRIVER=dummy TZ=UTC", ""});
        EXPECT_EQ(0, game.exitCode) << game.err;
        return game;
    }
    // The analytics events of the run, by name, in order.
    std::vector<std::string> events() {
        std::vector<std::string> names;
        for (const auto& [name, time] : timedEvents()) names.push_back(name);
        return names;
    }
    // With the time of each ("HH:MM:SS" after the run's start at midnight).
    std::vector<std::pair<std::string, std::string>> timedEvents() {
        std::vector<std::pair<std::string, std::string>> out;
        std::ifstream in(saves.path() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            const auto value = [&line](const std::string& field) {
                const auto at = line.find("\"" + field + "\":\"");
                if (at == std::string::npos) return std::string();
                const auto from = at + field.size() + 4;
                return line.substr(from, line.find('"', from) - from);
            };
            const std::string time = value("time");
            out.emplace_back(value("name"), time.size() >= 8 ? time.substr(time.size() - 8) : "");
        }
        return out;
    }
    // The times of every event of that name.
    std::vector<std::string> timesOf(const std::string& name) {
        std::vector<std::string> times;
        for (const auto& [event, time] : timedEvents())
            if (event == name) times.push_back(time);
        return times;
    }
    int countOf(const std::string& name) {
        int n = 0;
        for (const auto& e : events()) n += e == name ? 1 : 0;
        return n;
    }
    ::testing::AssertionResult looksLike(const char* golden) {
        SDL_Surface* picture = IMG_Load(shot().c_str());
        if (picture == nullptr) return ::testing::AssertionFailure() << "no screenshot";
        auto result = tt::test::matchesGolden(picture, golden);
        SDL_FreeSurface(picture);
        return result;
    }
    // Whether the last frame shows the banner strip at the bottom: its "Ad" badge and its dark
    // ground, where a 360x640 window has them.
    bool showsBanner() {
        SDL_Surface* loaded = IMG_Load(shot().c_str());
        if (loaded == nullptr) return false;
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (picture == nullptr) return false;
        const auto rgb = [picture](int x, int y) {
            const auto* p = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
            return (p[0] << 16) | (p[1] << 8) | p[2];
        };
        const bool strip = picture->w == 360 && picture->h == 640 && rgb(14, 615) == 0xffc857 &&
                           rgb(180, 600) == 0x2b1608 && rgb(300, 630) == 0x2b1608;
        SDL_FreeSurface(picture);
        return strip;
    }
    // An empty saves folder with the fixture's settings.
    void freshSaves() {
        std::filesystem::remove_all(saves.path());
        std::filesystem::create_directories(saves.path());
        SetUp();
    }
    std::string dir() const { return saves.path().string(); }
    std::string shot() const { return (scratch.path() / "shot.png").string(); }

    void SetUp() override {
        set("GDPR_Consent", "1");  // the privacy question was answered on an earlier start
        set("LEVEL_UNLOCK", "10");
        // Restarts may show one 5 s after the last (and after the start's 15 s).
        set("TIME_NOT_SHOWINTERTITIAL_RESTARTGAME", "5");
    }

    tt::test::TempDir saves, scratch;
};

// The first start asks for consent before any ad loads; the answer is stored and the next start
// asks nothing (and loads its ads at once).
TEST_F(Ads, TheFirstStartAsksForConsentOnce) {
    std::filesystem::remove_all(saves.path());
    std::filesystem::create_directories(saves.path());
    ProcessResult first = play(1, "", 1.5, "720x1280");
    EXPECT_TRUE(looksLike("ads_consent_first_start_720x1280"));
    EXPECT_EQ(std::string::npos, first.err.find("Ad service started")) << first.err;

    // Accept, on the panel's right-hand button.
    ProcessResult answered = play(1, "1.0 tap 496 875\n", 2.0, "720x1280");
    EXPECT_NE(std::string::npos, answered.err.find("Ad service started (consent given)"))
        << answered.err;
    EXPECT_EQ(1, stored("GDPR_Consent"));
    EXPECT_EQ(1, countOf("TrackGDPR"));

    ProcessResult again = play(1, "", 1.0, "720x1280");
    EXPECT_NE(std::string::npos, again.err.find("Ad service started (consent given)"));
    EXPECT_EQ(1, countOf("TrackGDPR")) << "asked only once";
}

// The restart's interstitial: the house-ad card over the level with its countdown, and a close
// button only once the countdown has run out (a tap before does nothing).
TEST_F(Ads, AnInterstitialCoversTheLevelUntilItsCountdownEnds) {
    ProcessResult game = play(10, "16.0 key R\n", 18.0);
    EXPECT_TRUE(looksLike("ads_interstitial_360x640"));
    EXPECT_EQ(1, countOf("Ads_Inter_Success"));
    EXPECT_EQ(1, countOf("ad_impression"));

    // Taps on the close button's place at 3 s (nothing there yet) and at 5.5 s.
    game = play(10, "16.0 key R\n19.0 tap 325 40\n21.5 tap 325 40\n", 23.0);
    const auto closed = game.err.find("Interstitial closed after ");
    ASSERT_NE(std::string::npos, closed) << game.err;
    const double after = std::stod(game.err.substr(closed + 26));
    EXPECT_GE(after, 5.0) << "closed before its countdown ended";
    EXPECT_LT(after, 6.0);
}

// A restart's interstitial that holds the player 40 s: the next restart's gap (5 s) counts from
// the return, so a restart 3 s after it shows none and one 6 s after it shows the next.
TEST_F(Ads, TheGapCountsFromThePlayersReturnFromAnAd) {
    set("ADS_STANDIN_CLOSE_SECONDS", "40", "float");
    set("ADS_STANDIN_AUTO_CLOSE", "1");
    play(10, "16.0 key R\n59.0 key R\n62.0 key R\n", 64.0);
    EXPECT_EQ((std::vector<std::string>{"00:00:16", "00:01:02"}), timesOf("Ads_Inter_Success"));
}

TEST_F(Ads, WithoutFillNoAdShowsAndPlayGoesOn) {
    set("ADS_STANDIN_FILL_RATE", "0", "float");
    ProcessResult game = play(10, "16.0 key R\n17.0 key R\n", 18.0);
    EXPECT_EQ(0, countOf("Ads_Inter_Success"));
    // No clock moved, so the next restart tries again.
    EXPECT_EQ(2, countOf("Ads_Inter_Fail"));
    EXPECT_EQ(std::string::npos, game.err.find("Interstitial shown")) << game.err;
}

// A three-row level over the banner: every tube and the power-up bar sit above the strip.
TEST_F(Ads, TheBannerKeepsItsStripClearOfTheBoardAndTheBar) {
    set("LEVEL_UNLOCK", "150");
    play(150, "", 2.0, "720x1280");
    EXPECT_TRUE(looksLike("board_level150_banner_720x1280"));
}

// Skip plays a rewarded video; it skips the level only when the video paid out.
TEST_F(Ads, ARewardedVideoPaysOnlyWhenPaid) {
    struct Case {
        const char* name;
        const char* pays;
        const char* closeTap;
        int unlockAfter;
        const char* fill = "1";
    };
    for (Case c : {Case{"closed early", "1", "5.0 tap 325 40\n", 10},
                   Case{"not paid", "0", "", 10}, Case{"paid", "1", "", 11},
                   Case{"none to show", "1", "", 10, "0"}}) {
        SCOPED_TRACE(c.name);
        set("LEVEL_UNLOCK", "10");
        set("ADS_STANDIN_PAYS", c.pays);
        set("ADS_STANDIN_FILL_RATE_REWARDED", c.fill, "float");
        set("numberRestartCache", "0");
        // Three restarts bring the Skip button; S presses it.
        play(10, std::string("1.0 key R\n1.5 key R\n2.0 key R\n3.0 key S\n") + c.closeTap, 11.0);
        EXPECT_EQ(c.unlockAfter, stored("LEVEL_UNLOCK"));
        EXPECT_EQ(c.unlockAfter > 10 ? 1 : 0, countOf("Ads_Reward_Earn"));
        EXPECT_EQ(std::string(c.fill) == "0" ? 1 : 0, countOf("Ads_Reward_Fail"));
        std::filesystem::remove(saves.path() / "analytics.jsonl");
    }
}

// Three restarts bring Skip; S watches its video (1 s, closing itself) and the level is won; its
// victory screen's Next has grown 11 s after S.
std::string skipAt(double start) {
    std::string script;
    for (int r = 0; r < 3; ++r) script += std::to_string(start + 0.5 * r) + " key R\n";
    return script + std::to_string(start + 1.5) + " key S\n";
}
std::string nextAt(double when) { return std::to_string(when) + " tap 180 423\n"; }

// Which of the ads' and the pause's log lines came, in order: the notifications a full-screen ad
// sends show as the reminders being scheduled (pause) and cancelled (resume).
std::vector<std::string> adAndPauseLines(const std::string& log) {
    static const std::vector<std::pair<std::string, std::string>> marks = {
        {"Ad service: Interstitial shown", "interstitial"},
        {"Ad service: Rewarded shown", "video"},
        {"Ad service: AppOpen shown", "app-open"},
        {"RegisterNotification", "pause"},
        {"closed after", "closed"},
        {"CancelAllNotifications", "resume"}};
    std::vector<std::string> seen;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        for (const auto& [text, name] : marks)
            if (line.find(text) != std::string::npos) seen.push_back(name);
    return seen;
}

// The banner where the player meets it: on home, the spin screen and a level once past
// MIN_LEVEL_NOT_BANNER, still on the victory screen, away while the chest screen is up and back
// after it; home keeps it when the spin screen closes over it.
TEST_F(Ads, TheBannerShowsOnTheScreensThatHaveIt) {
    struct Case {
        const char* name;
        int levelUnlock;
        int level;  // 0: from home
        std::string script;
        double seconds;
        bool banner;
        int chestWins = 0;
        const char* golden = nullptr;  // the screen sits whole above the strip
    };
    const std::string openSpin = "1.0 tap 318 100\n";
    const std::string claimNoThanks = "19.5 tap 180 546\n";
    const std::vector<Case> cases = {
        {"home", 10, 0, "", 2.0, true},
        {"home at the banner's level", 3, 0, "", 2.0, false},
        {"the spin screen", 10, 0, openSpin, 3.0, true},
        {"home once the spin screen closed", 10, 0, openSpin + "2.5 tap 331 37\n", 4.5, true},
        {"a level", 10, 10, "", 2.0, true},
        {"the victory screen", 10, 10, skipAt(1.0), 15.0, true, 0, "ads_victory_banner_360x640"},
        {"the chest screen", 10, 10, skipAt(1.0), 14.0, false, 7},
        {"the victory screen after the chest", 10, 10, skipAt(1.0) + claimNoThanks, 24.0, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshSaves();
        set("LEVEL_UNLOCK", std::to_string(c.levelUnlock));
        set("numberProcessChestWin", std::to_string(c.chestWins));
        set("ADS_STANDIN_VIDEO_SECONDS", "1", "float");
        set("ADS_STANDIN_AUTO_CLOSE", "1");
        play(c.level, c.script, c.seconds);
        EXPECT_EQ(c.banner, showsBanner());
        if (c.golden) {
            EXPECT_TRUE(looksLike(c.golden));
        }
    }
}

// Wins whose Next presses come 55 s, 70 s and 130 s after start, each ad closed as soon as it
// can be (1 s): the per-level gap of 50 s lets the first through, refuses the second (15 s after
// the first) and lets the third through, 74 s after the player came back from the first. Every
// full-screen ad pauses the game while it shows and resumes it when it closes. Without an
// interstitial to show, the same Next presses log the failure and play goes on.
TEST_F(Ads, TimedWinsShowInterstitialsAtNextOnlyPastTheirGap) {
    struct Case {
        const char* name;
        const char* interstitialFill;
        std::vector<std::string> shownAt, failedAt;
        std::vector<std::string> fullScreenAds;
    };
    const std::vector<Case> cases = {
        {"filled", "1", {"00:00:55", "00:02:10"}, {}, {"video", "interstitial", "video", "video",
                                                      "interstitial"}},
        {"no interstitial fills", "0", {}, {"00:00:55", "00:02:10"}, {"video", "video", "video"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshSaves();
        set("TIME_NOT_SHOWINTERTITIAL_RESTARTGAME", "180");  // the restarts on the way show none
        set("ADS_STANDIN_FILL_RATE_INTERSTITIAL", c.interstitialFill, "float");
        set("ADS_STANDIN_VIDEO_SECONDS", "1", "float");
        set("ADS_STANDIN_CLOSE_SECONDS", "1", "float");
        set("ADS_STANDIN_AUTO_CLOSE", "1");
        // Level 10 is won at 3 s, level 11 once the first Next is done with (by 56 s), level 12
        // at 73 s; each video paid more than 15 s before its Next, but for the second.
        const std::string script = skipAt(1.0) + nextAt(55.0) + skipAt(57.0) + nextAt(70.0) +
                                   skipAt(72.0) + nextAt(130.0);
        ProcessResult game = play(10, script, 134.0);

        EXPECT_EQ(c.shownAt, timesOf("Ads_Inter_Success"));
        EXPECT_EQ(c.failedAt, timesOf("Ads_Inter_Fail"));
        EXPECT_EQ(13, stored("LEVEL_UNLOCK")) << "each Next played the following level";
        std::vector<std::string> expected;
        for (const std::string& ad : c.fullScreenAds)
            expected.insert(expected.end(), {ad, "pause", "closed", "resume"});
        EXPECT_EQ(expected, adAndPauseLines(game.err));
    }
}

// App-open ads on the player's return (the script's pause and resume: the window minimised and
// shown again), with the ad loaded at start: only after more than 10 s away, never on the return
// from the game's own ads or its store link (the next ordinary return may show one), never a
// second one over the first, never while switched off.
TEST_F(Ads, AppOpenAdsComeOnlyOnAnOrdinaryLongEnoughReturn) {
    struct Case {
        const char* name;
        int level;  // 0: from home
        std::string script;
        double seconds;
        std::vector<std::string> shownAt;
        const char* enabled = "1";
    };
    const std::string away11 = "2.0 pause\n13.0 resume\n";
    // Settings, Rate us, then the rating pop-up's Rate us opens the store page.
    const std::string storeLink = "1.0 tap 42 42\n2.0 tap 250 494\n3.0 tap 248 383\n";
    const std::vector<Case> cases = {
        {"back after 8 s", 0, "2.0 pause\n10.0 resume\n", 12.0, {}},
        {"back after 11 s", 0, away11, 15.0, {"00:00:13"}},
        {"switched off", 0, away11, 15.0, {}, "0"},
        {"a second return while one shows", 0, away11 + "14.0 pause\n24.5 resume\n", 27.0,
         {"00:00:13"}},
        // The 12 s video closes at 14.5 s; the restart's interstitial of 12 s at 28 s.
        {"from a rewarded video, then back", 10, skipAt(1.0) + "16.0 pause\n27.0 resume\n",
         29.0, {"00:00:27"}},
        {"from an interstitial, then back", 10, "16.0 key R\n29.0 pause\n40.0 resume\n", 42.0,
         {"00:00:40"}},
        {"from the store link, then back", 0,
         storeLink + "3.5 pause\n14.5 resume\n16.0 pause\n27.0 resume\n", 29.0, {"00:00:27"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshSaves();
        set("OPEN_ADS_ENABLE", c.enabled);
        set("ADS_STANDIN_VIDEO_SECONDS", "12", "float");
        set("ADS_STANDIN_CLOSE_SECONDS", "12", "float");
        set("ADS_STANDIN_AUTO_CLOSE", "1");
        set("TIME_PAUSE_SHOW_ADS", "10");
        ProcessResult game = play(c.level, c.script, c.seconds);
        EXPECT_EQ(c.shownAt, timesOf("Ads_Open")) << game.err;
    }
}

}  // namespace
