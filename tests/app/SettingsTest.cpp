#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "support/Golden.h"
#include "support/NoAds.h"
#include "support/ProcessRun.h"
#include "support/TempDir.h"

// The pause panel's switches and the language screen end to end: the real game, headless with
// fixed steps, played by a tap script against a saves folder the designers' tool reads back.
namespace {

// Taps in window pixels (y down) of a 360 x 640 picture, half the reference layout.
constexpr const char* kPlay = "180 368";   // home screen's Play
constexpr const char* kPause = "38 43";    // gameplay screen's pause button
// The pause screen's switches, with the game's four added rows under the built-in ones.
constexpr const char* kMusic = "260 110";
constexpr const char* kSound = "260 150";
constexpr const char* kVibration = "260 190";
constexpr const char* kLanguage = "109 444";  // its Language button
constexpr const char* kResume = "251 544";
constexpr const char* kJapanese = "180 148";  // second in the language list (English leads)
constexpr const char* kLanguageOk = "180 570";

class Settings : public testing::Test {
protected:
    void SetUp() override {
        // The level with the home screen first; the device language is none of the eleven.
        ASSERT_EQ(tool({"store", "set", "LEVEL_UNLOCK", "6", "--type", "int", "--data-dir", dir()})
                      .exitCode,
                  0);
    }
    tt::test::ProcessResult tool(const std::vector<std::string>& args) {
        return tt::test::runProgram(TT_TUBES_BINARY, args, scratch.path());
    }
    std::string get(const std::string& key) {
        return tool({"store", "get", key, "--data-dir", dir()}).out;
    }
    tt::test::ProcessResult play(const std::string& script) {
        const auto file = scratch / "taps.txt";
        std::ofstream(file) << script;
        tt::test::ProcessOptions options;
        options.env = "LC_ALL=C LANG=C SDL_AUDIODRIVER=dummy";
        // An earlier start answered the privacy question and no ad fills: no prompt, no ads.
        EXPECT_TRUE(tt::test::PresetNoAds(TT_TUBES_BINARY, saves.path(), scratch.path()));
        return tt::test::runProgram(TT_GAME_BINARY,
                                    {"--headless", "--fixed-step", "--size", "360x640",
                                     "--data-dir", dir(), "--script", file.string(), "--screenshot",
                                     shot().string()},
                                    scratch.path(), options);
    }
    std::filesystem::path shot() const { return scratch / "last.png"; }
    std::string dir() const { return saves.path().string(); }

    tt::test::TempDir saves, scratch;
};

TEST_F(Settings, JapanesePickedInPlayIsStoredAndEveryTextFollows) {
    std::string script = std::string("0.5 tap ") + kPlay +
                         "\n" +                           // home screen -> level 6 behind the fade
                         "2.5 tap " + kPause + "\n" +     // the pause panel
                         "3.5 tap " + kLanguage + "\n" +  // the language screen above it
                         "4.3 tap " + kJapanese + "\n" +  // applies at once
                         "4.8 tap " + kLanguageOk + "\n" +  // back to the pause panel
                         "5.3 tap " + kResume + "\n" +      // back to the level
                         "6.3 quit\n";
    const auto game = play(script);
    ASSERT_EQ(game.exitCode, 0) << game.out << game.err;
    EXPECT_EQ(get("KEY_LANGUGE"), "\"Japanese\"\n");
    SDL_Surface* picture = IMG_Load(shot().string().c_str());
    ASSERT_NE(nullptr, picture) << game.err;
    // The level sign and the power-up names in the Japanese face.
    EXPECT_TRUE(tt::test::matchesGolden(picture, "settings_japanese_gameplay"));
    SDL_FreeSurface(picture);
}

TEST_F(Settings, SwitchesAreStoredAndKeptOverARestart) {
    EXPECT_EQ(get("SOUND"), "");  // nothing before the first start
    std::string script = std::string("0.5 tap ") + kPlay + "\n" + "2.5 tap " + kPause + "\n" +
                         "3.5 tap " + kSound + "\n" + "3.8 tap " + kMusic + "\n" + "4.1 tap " +
                         kVibration + "\n" + "4.6 quit\n";
    auto game = play(script);
    ASSERT_EQ(game.exitCode, 0) << game.out << game.err;
    EXPECT_EQ(get("SOUND"), "0.0\n");
    EXPECT_EQ(get("MUSIC"), "0.0\n");
    EXPECT_EQ(get("VIBRATION"), "1\n");

    // Started again, the game keeps them; music back on leaves the others alone.
    script = std::string("0.5 tap ") + kPlay + "\n" + "2.5 tap " + kPause + "\n" + "3.5 tap " +
             kMusic + "\n" + "4.0 quit\n";
    game = play(script);
    ASSERT_EQ(game.exitCode, 0) << game.out << game.err;
    EXPECT_EQ(get("MUSIC"), "1.0\n");
    EXPECT_EQ(get("SOUND"), "0.0\n");
    EXPECT_EQ(get("VIBRATION"), "1\n");
}

}  // namespace
