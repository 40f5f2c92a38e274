// The test tools through the game's own start-up: a device listed in DEVICE_CHEAT opens them
// from the DEV tab and they change the saves; any other device cannot open them at all.

#include <fstream>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "support/Golden.h"
#include "support/NoAds.h"
#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

using tt::test::ProcessResult;

constexpr const char* kDeviceId = "0a1b2c3d-0000-4000-8000-00000000abcd";

// Window pixels of the controls on a 720x1280 window.
constexpr const char* kOpenTools = "0.5 tap 70 172\n";
constexpr const char* kUseTools =
    "0.5 tap 70 172\n"          // the DEV tab
    "1.0 tap 350 400\n"         // the level field
    "1.1 text 25\n"
    "1.2 key Return\n"
    "1.4 tap 215 586\n"         // Cheat all
    "1.6 tap 360 306\n"         // Copy id
    "1.8 tap 350 486\n"         // the colour field
    "1.9 text teal\n"
    "2.0 key Return\n"
    "2.2 tap 664 144\n";        // close

class CheatTools : public testing::Test {
protected:
    ProcessResult tubes(std::vector<std::string> args) {
        args.insert(args.end(), {"--data-dir", saves.path().string()});
        return tt::test::runProgram(TT_TUBES_BINARY, args, scratch.path());
    }
    std::string stored(const std::string& key) { return tubes({"store", "get", key}).out; }
    void listDevices(const std::string& list) {
        ASSERT_EQ(0, tubes({"store", "set", "Tessel_SDK_DEVICE_ID",
                            std::string("\"") + kDeviceId + "\"", "--type", "text"})
                         .exitCode);
        ASSERT_EQ(0, tubes({"store", "set", "DEVICE_CHEAT", list, "--type", "text"}).exitCode);
    }
    ProcessResult game(const std::string& script, std::vector<std::string> extra = {}) {
        const auto file = scratch.path() / "tools.script";
        std::ofstream(file) << script;
        std::vector<std::string> args{"--headless", "--fixed-step", "--level",  "12",
                                      "--script",   file.string(),  "--data-dir", saves.path().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        // An earlier start answered the privacy question and no ad fills: no prompt, no ads.
        EXPECT_TRUE(tt::test::PresetNoAds(TT_TUBES_BINARY, saves.path(), scratch.path()));
        return tt::test::runProgram(TT_GAME_BINARY, args, scratch.path(),
                                    {"SDL_AUDIODRIVER=dummy", ""});
    }
    tt::test::TempDir saves, scratch;
};

TEST_F(CheatTools, AListedDeviceOpensThemOverTheLevel) {
    listDevices(std::string("someone-else, ") + kDeviceId);
    const std::string shot = (scratch.path() / "tools.png").string();
    ProcessResult run = game(kOpenTools, {"--frames", "90", "--screenshot", shot});
    ASSERT_EQ(0, run.exitCode) << run.err;
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(nullptr, picture);
    EXPECT_TRUE(tt::test::matchesGolden(picture, "cheat_tools_English"));
    SDL_FreeSurface(picture);
}

TEST_F(CheatTools, TheyChangeTheSavesAndCopyTheId) {
    listDevices(kDeviceId);
    ProcessResult run = game(kUseTools);
    ASSERT_EQ(0, run.exitCode) << run.err;
    EXPECT_EQ("25\n", stored("LEVEL_UNLOCK"));
    EXPECT_EQ("100000\n", stored("COIN_IN_GAME"));
    EXPECT_NE(std::string::npos, stored("KEY_DATA_ID_SKIN_OWN").find(",98,99,"));
    EXPECT_NE(std::string::npos, stored("KEY_DATA_ID_THEME_OWN").find(",98,99,"));
    EXPECT_NE(std::string::npos, run.err.find("CheatAll"));
    EXPECT_NE(std::string::npos,
              run.err.find(std::string("Copied to the clipboard: ") + kDeviceId));
}

// The challenge control marks the first eleven normal challenge levels won (a second tap
// confirms it, as it rewrites saved progress).
TEST_F(CheatTools, TheChallengeControlMarksElevenLevelsWon) {
    listDevices(kDeviceId);
    ProcessResult run = game("0.5 tap 70 172\n1.0 tap 505 770\n1.3 tap 505 770\n1.6 tap 664 144\n");
    ASSERT_EQ(0, run.exitCode) << run.err;
    EXPECT_EQ(std::string::npos, run.err.find("Not available in this build"));
    EXPECT_EQ("\"11\"\n", stored("CHALLENGE_COMPLETE_NORMAL"));
}

TEST_F(CheatTools, LevelsTheGameDoesNotHaveAreRefused) {
    listDevices(kDeviceId);
    ProcessResult run = game(std::string(kOpenTools) +
                             "1.0 tap 350 400\n1.1 text 0\n1.2 key Return\n"
                             "1.4 tap 350 400\n1.5 key Backspace\n1.6 text 100000\n"
                             "1.7 key Return\n");
    ASSERT_EQ(0, run.exitCode) << run.err;
    EXPECT_EQ("12\n", stored("LEVEL_UNLOCK"));
    EXPECT_NE(std::string::npos, run.err.find("Cheat level refused: \"0\""));
    EXPECT_NE(std::string::npos, run.err.find("Cheat level refused: \"100000\""));
}

// Quit ends the game as closing its window does: what the script would do later never happens,
// and the quit's reminders are scheduled.
TEST_F(CheatTools, QuitEndsTheGame) {
    listDevices(kDeviceId);
    ProcessResult run = game(std::string(kOpenTools) +
                             "1.0 tap 360 862\n"  // Quit
                             "2.0 tap 350 400\n2.1 text 30\n2.2 key Return\n");
    ASSERT_EQ(0, run.exitCode) << run.err;
    EXPECT_EQ("12\n", stored("LEVEL_UNLOCK"));
    EXPECT_NE(std::string::npos, run.err.find("ScheduleNotification"));
}

// A list that merely contains the id, or part of it, lists nobody; so does an empty one.
TEST_F(CheatTools, AnyOtherDeviceCannotOpenThem) {
    const std::string id(kDeviceId);
    for (const std::string& list : {std::string(), id + "x", "x" + id, id.substr(0, 18), std::string(", ;")}) {
        SCOPED_TRACE(list);
        listDevices(list);
        ProcessResult run = game(kUseTools);
        ASSERT_EQ(0, run.exitCode) << run.err;
        EXPECT_EQ("12\n", stored("LEVEL_UNLOCK"));
        EXPECT_NE("100000\n", stored("COIN_IN_GAME"));
        EXPECT_EQ(std::string::npos, run.err.find("Copied to the clipboard"));
    }
}

}  // namespace
