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
#include "support/TempDir.h"

// The home screen and the level map as a returning player meets them: the real game,
// headless with fixed steps on a fixed day, played by tap scripts against a saves folder the
// designers' tool prepares and reads back.
namespace {

// Taps in window pixels (y down) of a 360 x 640 window, half the reference layout.
constexpr const char* kPlay = "180 368";
constexpr const char* kLevels = "65 477";
constexpr const char* kPause = "38 43";       // the level's pause button
constexpr const char* kPauseHome = "109 544";  // the pause screen's Home
constexpr const char* kMapThird = "275 236";   // the map's third level when it opens at row 0
constexpr const char* kMapFirst = "86 115";
constexpr const char* kSkins = "317 43";
constexpr const char* kThemesTab = "255 95";    // on the skins screen
constexpr const char* kSecondTheme = "180 203";
constexpr const char* kSkinsClose = "336 47";
constexpr const char* kSettings = "43 43";
constexpr const char* kHowToPlay = "250 469";   // on the settings screen
constexpr const char* kRestart = "321 41";      // the level's restart button
constexpr const char* kNext = "180 450";        // the victory screen's Next
// The tubes of level 1, tapped in their middle.
constexpr const char* kTube1 = "83 300";
constexpr const char* kTube2 = "180 300";
constexpr const char* kTube3 = "276 300";

constexpr const char* kNow = "2026-07-04T10:00";
constexpr const char* kResumeSwitch = "KEY_RESUME_LEVEL";

class HomeJourney : public testing::Test {
protected:
    void store(const std::string& key, const std::string& value, const char* type = "int") {
        ASSERT_EQ(tool({"store", "set", key, value, "--type", type, "--data-dir", dir()}).exitCode,
                  0);
    }
    tt::test::ProcessResult tool(const std::vector<std::string>& args) {
        return tt::test::runProgram(TT_TUBES_BINARY, args, scratch.path());
    }
    std::string get(const std::string& key) {
        return tool({"store", "get", key, "--data-dir", dir()}).out;
    }
    // Plays a script; extra arguments go before it. The picture of the last frame is shot.
    tt::test::ProcessResult play(const std::string& script, std::vector<std::string> extra = {},
                                 const std::string& size = "360x640") {
        const auto file = scratch / "taps.txt";
        std::ofstream(file) << script;
        tt::test::ProcessOptions options;
        options.env = "LC_ALL=C LANG=C TZ=UTC SDL_AUDIODRIVER=dummy";
        // An earlier start answered the privacy question and no ad fills: no prompt, no ads.
        EXPECT_TRUE(tt::test::PresetNoAds(TT_TUBES_BINARY, saves.path(), scratch.path()));
        std::vector<std::string> args{"--headless", "--fixed-step", "--size",  size,
                                      "--now",      kNow,           "--data-dir", dir(),
                                      "--script",   file.string(),  "--screenshot",
                                      shot().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        auto result = tt::test::runProgram(TT_GAME_BINARY, args, scratch.path(), options);
        EXPECT_EQ(std::string::npos, result.err.find("[error]")) << result.err;
        EXPECT_EQ(std::string::npos, result.out.find("[error]")) << result.out;
        return result;
    }
    // The last picture, kept under a name.
    std::vector<unsigned char> picture() {
        std::ifstream in(shot(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    bool matches(const std::string& golden) {
        SDL_Surface* frame = IMG_Load(shot().string().c_str());
        if (!frame) return false;
        const bool same = tt::test::matchesGolden(frame, golden);
        SDL_FreeSurface(frame);
        return same;
    }
    // The levels started in the saves folder so far, in order (from the analytics file).
    std::vector<std::string> levelsStarted() {
        std::ifstream in(saves / "analytics.jsonl");
        std::vector<std::string> levels;
        const std::string start = "\"name\":\"Lv_Start\",\"params\":{\"Mode\":\"Campaign\",\"Level\":\"";
        for (std::string line; std::getline(in, line);) {
            const auto at = line.find(start);
            if (at != std::string::npos) levels.push_back(line.substr(at + start.size(), 4));
        }
        return levels;
    }
    std::filesystem::path shot() const { return scratch / "last.png"; }
    std::string dir() const { return saves.path().string(); }

    tt::test::TempDir saves, scratch;
};

TEST_F(HomeJourney, HomeLooksLikeItsPictureEarlyAndLateInTheCampaign) {
    const struct {
        int level;
        const char* language;  // nullptr: the device's (none of the eleven, so English)
        const char* golden;
    } cases[] = {
        {2, nullptr, "home_level2_English"},   // no daily mark yet
        {40, nullptr, "home_level40_English"},  // the marks on
        {40, "Korean", "home_level40_Korean"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        store("LEVEL_UNLOCK", std::to_string(c.level));
        if (c.language) store("KEY_LANGUGE", c.language, "text");
        const auto game = play("1.5 quit\n", {}, "720x1280");
        ASSERT_EQ(game.exitCode, 0) << game.err;
        EXPECT_TRUE(matches(c.golden));
    }
}

TEST_F(HomeJourney, TheMapOpensAroundTheLevelReached) {
    store("LEVEL_UNLOCK", "37");
    for (const char* language : {"English", "Korean"}) {
        SCOPED_TRACE(language);
        store("KEY_LANGUGE", language, "text");
        // The Levels tile of the full-size window.
        const auto game = play("0.5 tap 130 954\n2.0 quit\n", {}, "720x1280");
        ASSERT_EQ(game.exitCode, 0) << game.err;
        EXPECT_TRUE(matches(std::string("map_level37_") + language));
    }
}

TEST_F(HomeJourney, PlayThenHomeFromThePauseScreenComesBackToTheSameHome) {
    store("LEVEL_UNLOCK", "7");
    ASSERT_EQ(play("1.5 quit\n").exitCode, 0);
    const auto before = picture();
    ASSERT_FALSE(before.empty());

    std::string script = std::string("0.5 tap ") + kPlay + "\n" +  // level 7 behind the fade
                         "2.5 tap " + kPause + "\n" +              // the pause screen
                         "3.3 tap " + kPauseHome + "\n" +          // home behind the fade
                         "5.5 quit\n";
    const auto game = play(script);
    ASSERT_EQ(game.exitCode, 0) << game.err;
    // Nothing left over the home screen: no level, no pause screen, no fade.
    EXPECT_EQ(before, picture());
    EXPECT_EQ(get("LEVEL_UNLOCK"), "7\n");
}

TEST_F(HomeJourney, AnEarlierLevelReplaysFromTheMap) {
    store("LEVEL_UNLOCK", "7");
    // The reference: level 3 started from the command line.
    ASSERT_EQ(play("3.5 quit\n", {"--level", "3"}).exitCode, 0);
    const auto level3 = picture();
    store("LEVEL_UNLOCK", "7");

    std::string script = std::string("0.5 tap ") + kLevels + "\n" + "1.5 tap " + kMapThird +
                         "\n" + "3.5 quit\n";
    const auto game = play(script);
    ASSERT_EQ(game.exitCode, 0) << game.err;
    EXPECT_EQ(level3, picture());
    EXPECT_EQ(get("LEVEL_UNLOCK"), "7\n");  // a replay leaves the progress
}

TEST_F(HomeJourney, TheThemeInUseIsHomesBackgroundAndFollowsTheSkinsScreen) {
    store("LEVEL_UNLOCK", "30");
    store("KEY_DATA_ID_THEME_OWN", "1,2,", "text");
    ASSERT_EQ(play("1.5 quit\n").exitCode, 0);
    const auto firstTheme = picture();

    // The second theme put in use on the skins screen: home behind it changes at once.
    const std::string script = std::string("1.0 tap ") + kSkins + "\n2.0 tap " + kThemesTab +
                               "\n2.8 tap " + kSecondTheme + "\n3.6 tap " + kSkinsClose +
                               "\n5.5 quit\n";
    ASSERT_EQ(play(script).exitCode, 0);
    const auto secondTheme = picture();
    EXPECT_NE(firstTheme, secondTheme);
    EXPECT_TRUE(matches("home_theme2_English"));
    EXPECT_EQ(get("KEY_DATA_ID_CURRENT_THEME"), "2\n");
    // And it is the background the next start opens on.
    ASSERT_EQ(play("1.5 quit\n").exitCode, 0);
    EXPECT_EQ(secondTheme, picture());
}

TEST_F(HomeJourney, ATutorialReplayGoesOnToTheLevelReachedEvenAfterARestartButAMapReplayDoesNot) {
    // Level 1 won by its two pours (each takes about two seconds) from a start time; the
    // victory screen's Next has grown about ten seconds after the win.
    auto winLevel1 = [](double at) {
        auto tap = [](double t, const char* where) {
            return std::to_string(t) + " tap " + where + "\n";
        };
        return tap(at, kTube1) + tap(at + 0.6, kTube2) + tap(at + 3.5, kTube1) +
               tap(at + 4.1, kTube3) + tap(at + 15.5, kNext) + std::to_string(at + 18.5) +
               " quit\n";
    };
    const std::string howToPlay = std::string("1.0 tap ") + kSettings + "\n1.8 tap " + kHowToPlay + "\n";
    const struct {
        const char* name;
        std::string script;
        std::vector<std::string> started;
    } cases[] = {
        // One pour, a restart, then the win: a restart is no new start.
        {"replay restarted",
         howToPlay + "3.0 tap " + kTube1 + "\n3.6 tap " + kTube2 + "\n6.5 tap " + kRestart +
             "\n" + winLevel1(7.5),
         {"0001", "0007"}},
        // Left for home, then level 1 from the map: a replay of the level like any other.
        {"level 1 from the map after it",
         howToPlay + "3.5 tap " + kPause + "\n4.3 tap " + kPauseHome + "\n6.5 tap " + kLevels +
             "\n7.5 tap " + kMapFirst + "\n" + winLevel1(10.0),
         {"0001", "0001", "0002"}},
    };
    // Each run ends inside a level: the next start must not resume it.
    store(kResumeSwitch, "0");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(saves / "analytics.jsonl");
        store("LEVEL_UNLOCK", "7");
        const auto game = play(c.script);
        ASSERT_EQ(game.exitCode, 0) << game.err;
        EXPECT_EQ(levelsStarted(), c.started);
        EXPECT_EQ(get("LEVEL_UNLOCK"), "7\n");
    }
}

TEST_F(HomeJourney, EveryScreenOpensFromHomeAndLeavesNothingBehind) {
    store("LEVEL_UNLOCK", "25");
    // The challenge level of 25 already announced: the challenge screen leaves no mark to take.
    store("LEVEL_CHALLENGE_LAST_NOTI", "1");
    // The run that stops inside a level must not have the next start resume it.
    store(kResumeSwitch, "0");
    ASSERT_EQ(play("1.5 quit\n").exitCode, 0);
    const auto home = picture();
    struct Step {
        double after;  // seconds after the step before
        const char* action;
    };
    struct Leg {
        const char* screen;
        std::vector<Step> open, back;
    };
    const Leg legs[] = {
        {"level map", {{1.0, "tap 65 477"}}, {{1.0, "tap 328 42"}}},
        {"daily calendar and its tutorial",
         {{1.0, "tap 180 477"}},
         {{1.0, "tap 326 127"}, {0.8, "tap 36 42"}}},
        {"lucky spin", {{1.0, "tap 317 107"}}, {{1.0, "tap 331 62"}}},
        {"challenge", {{1.0, "tap 295 477"}}, {{1.0, "tap 31 85"}}},
        {"skins", {{1.0, "tap 317 43"}}, {{1.0, "tap 336 47"}}},
        {"settings and language",
         {{1.0, "tap 43 43"}},
         {{0.7, "tap 109 471"}, {0.8, "tap 180 570"}, {0.7, "tap 327 60"}}},
        {"a level and its pause screen",
         {{1.0, "tap 180 368"}},
         {{2.0, "tap 38 43"}, {0.8, "tap 109 544"}}},
    };
    std::string journey;
    double t = 0.0;
    std::vector<std::vector<unsigned char>> screens;
    auto append = [](std::string& script, double& at, const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            at += step.after;
            script += std::to_string(at) + " " + step.action + "\n";
        }
    };
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.screen);
        // The screen really opens: the journey so far, then its opening tap.
        std::string opened = journey;
        double openedAt = t;
        append(opened, openedAt, leg.open);
        opened += std::to_string(openedAt + 1.5) + " quit\n";
        store("LEVEL_UNLOCK", "25");
        ASSERT_EQ(play(opened).exitCode, 0);
        EXPECT_NE(home, picture());
        // A screen of its own: the one before it really closed.
        for (const auto& before : screens) EXPECT_NE(before, picture());
        screens.push_back(picture());
        append(journey, t, leg.open);
        append(journey, t, leg.back);
    }
    // And back at the end, with nothing left over home.
    journey += std::to_string(t + 2.2) + " quit\n";
    store("LEVEL_UNLOCK", "25");
    ASSERT_EQ(play(journey).exitCode, 0);
    EXPECT_EQ(home, picture());
    EXPECT_EQ(get("LEVEL_UNLOCK"), "25\n");
}

}  // namespace
