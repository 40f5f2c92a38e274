#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "support/Golden.h"
#include "support/NoAds.h"
#include "support/ProcessRun.h"
#include "support/TempDir.h"

// The desktop comforts end to end: the real game, headless with fixed steps, driven by key and
// tap scripts on saves prepared with the designers' tool.
namespace {

struct GameRun {
    int exitCode = -1;
    std::string out;
};

class Comfort : public testing::Test {
protected:
    void SetUp() override {
        // An earlier start answered the privacy question and no ad fills: no prompt, no ads.
        EXPECT_TRUE(tt::test::PresetNoAds(TT_TUBES_BINARY, saves.path(), scratch.path()));
        set("LEVEL_UNLOCK", 9);
        set("numberHint", 40);
    }
    void set(const std::string& key, int value) {
        const auto r = tt::test::runProgram(
            TT_TUBES_BINARY,
            {"store", "set", key, std::to_string(value), "--type", "int", "--data-dir",
             saves.path().string()},
            scratch.path());
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    GameRun play(const std::string& script, std::vector<std::string> extra) {
        const auto file = scratch / "keys.txt";
        std::ofstream(file) << script;
        std::vector<std::string> args{"--headless", "--fixed-step", "--data-dir",
                                      saves.path().string(), "--script", file.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        const auto r = tt::test::runProgram(TT_GAME_BINARY, args, scratch.path());
        return {r.exitCode, r.out + r.err};
    }
    int events(const std::string& name) {
        std::ifstream in(saves / "analytics.jsonl");
        int n = 0;
        for (std::string line; std::getline(in, line);)
            if (line.find("\"name\":\"" + name + "\"") != std::string::npos) ++n;
        return n;
    }
    static std::string winningHints() {
        std::ostringstream s;
        for (int i = 0; i < 12; ++i) s << 0.5 + 1.8 * i << " key H\n";
        s << "26 quit\n";
        return s.str();
    }

    tt::test::TempDir saves, scratch;
};

// What the player sees, as goldens: the game's own frame at the end of a script.
class ComfortPicture : public Comfort {
protected:
    ::testing::AssertionResult shot(const std::string& script, std::vector<std::string> extra,
                                    const std::string& golden) {
        const auto file = scratch / (golden + ".png");
        extra.insert(extra.end(), {"--size", "360x640", "--screenshot", file.string()});
        GameRun run = play(script, extra);
        if (run.exitCode != 0) return ::testing::AssertionFailure() << run.out;
        SDL_Surface* picture = IMG_Load(file.c_str());
        if (picture == nullptr) return ::testing::AssertionFailure() << "no picture";
        auto result = tt::test::matchesGolden(picture, golden);
        SDL_FreeSurface(picture);
        return result;
    }
};

// The settings screen, opened with Esc on a level, with the four switches of ours under the
// built-in ones.
TEST_F(ComfortPicture, TheSettingsScreenShowsTheNewSwitches) {
    set("KEY_COLOUR_SYMBOLS", 1);
    EXPECT_TRUE(shot("1.0 key Escape\n2.5 quit\n", {"--level", "9"}, "comfort_settings_switches"));
}

// A board with the symbols on, in each tube skin.
TEST_F(ComfortPicture, SymbolsOnTheBoardInEverySkin) {
    set("KEY_COLOUR_SYMBOLS", 1);
    for (int skin : {1, 2, 3}) {
        SCOPED_TRACE(skin);
        set("KEY_DATA_ID_CURRENT_SKIN", skin);
        EXPECT_TRUE(shot("1.5 quit\n", {"--level", "400"},
                         "comfort_symbols_skin" + std::to_string(skin)));
    }
}

// The campaign victory screen with its par line ("8 moves · best 8": the hints play a
// shortest solution of level 9).
TEST_F(ComfortPicture, TheVictoryScreenShowsTheMovesAgainstThePar) {
    std::ostringstream script;
    for (int i = 0; i < 12; ++i) script << 0.5 + 1.8 * i << " key H\n";
    script << "32 quit\n";
    EXPECT_TRUE(shot(script.str(), {"--level", "9"}, "comfort_victory_par"));
}

// A challenge level plays a text of the remote range: its victory screen compares the moves with
// the par of that text. With the range starting at 99, normal level 1 plays Challenge/100
// (best 14), not the 101 of the built-in range (best 15).
TEST_F(ComfortPicture, TheChallengeVictoryShowsTheParOfTheTextItPlayed) {
    set("LEVEL_UNLOCK", 25);
    set("COIN_IN_GAME", 50);
    set("CHALLENGE_NORMAL_CSV_START", 99);
    std::ostringstream script;
    // Home's Challenge button, then level 1's price and its Play button.
    script << "1.0 tap 295 477\n2.5 tap 70 363\n3.5 tap 70 365\n";
    for (int i = 0; i < 22; ++i) script << 6.0 + 2.0 * i << " key H\n";
    script << "55 quit\n";
    EXPECT_TRUE(shot(script.str(), {}, "comfort_challenge_victory_par"));
}

// In either mode a scripted win never flashes more than three times in any second: no more
// than three frames in any 60 whose brightness swings over a tenth of the screen.
TEST_F(Comfort, AWinFlashesAtMostThreeTimesASecondWithOrWithoutReducedMotion) {
    for (int reduce : {0, 1}) {
        SCOPED_TRACE(reduce ? "reduced motion" : "full motion");
        set("KEY_REDUCE_MOTION", reduce);
        set("LEVEL_UNLOCK", 9);
        const auto log = scratch / ("flash" + std::to_string(reduce) + ".txt");
        GameRun run = play(winningHints(), {"--size", "360x640", "--level", "9", "--flash-log",
                                            log.string()});
        ASSERT_EQ(run.exitCode, 0) << run.out;
        ASSERT_EQ(events("Lv_Win"), reduce + 1) << "the script wins level 9";
        std::ifstream in(log);
        std::deque<unsigned long long> flashes;  // frames of the last second's flashes
        std::size_t frames = 0, most = 0, all = 0;
        unsigned long long frame = 0;
        double share = 0.0;
        while (in >> frame >> share) {
            ++frames;
            if (share <= 0.1) continue;
            ++all;
            flashes.push_back(frame);
            while (!flashes.empty() && flashes.front() + 60 <= frame) flashes.pop_front();
            most = std::max(most, flashes.size());
        }
        EXPECT_GT(frames, 600u) << "every frame was measured";
        EXPECT_LE(most, 3u) << all << " flashing frames in all";
        std::cout << (reduce ? "reduced" : "full") << " motion: " << all << " flashing frames of "
                  << frames << ", at most " << most << " in a second\n";
    }
}

// Esc presses the gameplay screen's settings button, and closes the pop-up it opened through
// that pop-up's own close button.
TEST_F(Comfort, EscapeOpensTheSettingsOnALevelAndClosesThePopUpAgain) {
    GameRun run = play("1.0 key Escape\n2.5 key Escape\n4.0 quit\n", {"--size", "360x640", "--level", "9"});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto first = run.out.find("Escape: the gameplay screen's settings button");
    ASSERT_NE(first, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Escape: closed ", first), std::string::npos) << run.out;
}

// A wide picture shows the portrait game in a centred column with bars beside it, and a tap
// on the column's Play button still starts the level.
TEST_F(Comfort, AWideWindowLetterboxesThePortraitScreens) {
    const auto shot = scratch / "wide.png";
    // The home screen's Play sits at (180, 368) of a 360 x 640 portrait; in 1280 x 720 the
    // column is 405 x 720 from x = 437, scaled by 720 / 640.
    GameRun run = play("0.5 tap 640 414\n3.0 quit\n",
                       {"--size", "1280x720", "--screenshot", shot.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(events("Lv_Start"), 1) << "Play was reached: " << run.out;
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->w, 1280);
    auto at = [picture](int x, int y) {
        return static_cast<const std::uint32_t*>(picture->pixels)[y * picture->pitch / 4 + x] &
               0xFFFFFFu;
    };
    // Bars of one dark colour beside the column, the game's own picture inside it.
    const std::uint32_t bar = at(0, 0);
    for (int y : {0, 360, 719})
        for (int x : {0, 200, 436, 843, 1279}) EXPECT_EQ(at(x, y), bar) << x << "," << y;
    int differ = 0;
    for (int x = 437; x < 842; x += 9) differ += at(x, 360) != bar;
    EXPECT_GT(differ, 30);
    SDL_FreeSurface(picture);
}

}  // namespace

namespace {

struct ShellRun {
    int exitCode = -1;
    std::string output;
};

ShellRun shell(const std::string& command) {
    ShellRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A real window on a virtual 1920 x 1080 display: it opens at a portrait size that fits the
// display, F11 takes it to full screen and back, and the next start reopens it where it was.
TEST(ComfortWindow, OpensToFitF11SwitchesFullScreenAndThePlaceIsRemembered) {
    if (shell("command -v xvfb-run").exitCode != 0) GTEST_SKIP() << "xvfb-run is not installed";
    tt::test::TempDir dir;
    const std::string data = (dir / "data").string();
    std::filesystem::create_directories(data);
    EXPECT_TRUE(tt::test::PresetNoAds(TT_TUBES_BINARY, data, dir.path()));
    const std::string script = (dir / "keys.txt").string();
    std::ofstream(script) << "0.5 key F11\n1.5 key F11\n2.5 quit\n";
    const std::string start =
        "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 timeout 120 "
        "xvfb-run -a -s '-screen 0 1920x1080x24' " +
        tt::test::shellQuoted(TT_GAME_BINARY) + " --fixed-step --no-vsync --data-dir " +
        tt::test::shellQuoted(data);
    const ShellRun first = shell(start + " --script " + tt::test::shellQuoted(script));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("window: 547x972 on a display of 1920x1080 usable"),
              std::string::npos)
        << first.output;
    const auto full = first.output.find("window: full screen");
    ASSERT_NE(full, std::string::npos) << first.output;
    EXPECT_NE(first.output.find("window: windowed", full), std::string::npos) << first.output;

    const auto stored = tt::test::runProgram(
        TT_TUBES_BINARY, {"store", "get", "KEY_WINDOW_RECT", "--data-dir", data}, dir.path());
    ASSERT_EQ(stored.exitCode, 0) << stored.err;
    EXPECT_NE(stored.out.find(",547,972"), std::string::npos) << "the windowed size, " << stored.out;

    const ShellRun second = shell(start + " --frames 3");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("window: reopened at "), std::string::npos) << second.output;
}

}  // namespace
