// Skins and themes where the player meets them: the board and background of the game binary,
// started over a saves folder the designers' tool prepares and reads back.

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

namespace {

class SkinsThemes : public testing::Test {
protected:
    tt::test::ProcessResult tool(const std::vector<std::string>& args) {
        std::vector<std::string> all = args;
        all.insert(all.end(), {"--data-dir", saves.path().string()});
        return tt::test::runProgram(TT_TUBES_BINARY, all, scratch.path());
    }
    void setInt(const std::string& key, int value) {
        auto set = tool({"store", "set", key, std::to_string(value), "--type", "int"});
        ASSERT_EQ(set.exitCode, 0) << set.err;
    }
    std::string get(const std::string& key) { return tool({"store", "get", key}).out; }
    // The game on campaign level `level` (or the home screen for 0), with an optional script.
    tt::test::ProcessResult play(int level, int frames, const std::string& script = "",
                                 const std::string& size = "720x1280") {
        std::vector<std::string> args = {"--headless", "--fixed-step", "--size", size,
                                         "--data-dir", saves.path().string(),
                                         "--screenshot", shot().string()};
        if (level > 0) args.insert(args.end(), {"--level", std::to_string(level)});
        if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
        if (!script.empty()) {
            std::ofstream(scratch / "script.txt") << script;
            args.insert(args.end(), {"--script", (scratch / "script.txt").string()});
        }
        tt::test::ProcessOptions options;
        options.env = "LC_ALL=C LANG=C SDL_AUDIODRIVER=dummy";
        // An earlier start answered the privacy question and no ad fills: no prompt, no ads.
        EXPECT_TRUE(tt::test::PresetNoAds(TT_TUBES_BINARY, saves.path(), scratch.path()));
        return tt::test::runProgram(TT_GAME_BINARY, args, scratch.path(), options);
    }
    bool shotMatches(const std::string& golden) {
        SDL_Surface* picture = IMG_Load(shot().string().c_str());
        if (picture == nullptr) {
            ADD_FAILURE() << "no screenshot";
            return false;
        }
        const bool same = tt::test::matchesGolden(picture, golden);
        SDL_FreeSurface(picture);
        return same;
    }
    std::filesystem::path shot() const { return scratch / "shot.png"; }

    tt::test::TempDir saves, scratch;
};

// Level 12 on the gameplay screen in each shipped skin (on theme 1) and each theme (with
// skin 1): the skin in use dresses every tube, the theme in use fills the background.
TEST_F(SkinsThemes, TheBoardWearsTheSkinAndTheThemeInUse) {
    struct Case {
        int skin, theme;
        const char* golden;
    };
    for (Case c : {Case{1, 1, "skin1_theme1_level12"}, Case{2, 1, "skin2_level12"},
                   Case{3, 1, "skin3_level12"}, Case{1, 2, "theme2_level12"},
                   Case{1, 3, "theme3_level12"}}) {
        SCOPED_TRACE(c.golden);
        setInt("KEY_DATA_ID_CURRENT_SKIN", c.skin);
        setInt("KEY_DATA_ID_CURRENT_THEME", c.theme);
        auto game = play(12, 60);
        ASSERT_EQ(game.exitCode, 0) << game.err;
        EXPECT_TRUE(shotMatches(c.golden));
    }
}

// A theme id with neither a board nor a theme picture: the background shows nothing (the
// camera's plain wood colour), not the picture of the theme that was in use before.
TEST_F(SkinsThemes, AThemeWithoutPicturesShowsNone) {
    setInt("KEY_DATA_ID_CURRENT_THEME", 42);
    auto game = play(12, 30, "", "360x640");
    ASSERT_EQ(game.exitCode, 0) << game.err;
    EXPECT_NE(game.err.find("Theme/bg42: picture missing"), std::string::npos) << game.err;
    SDL_Surface* picture = IMG_Load(shot().string().c_str());
    ASSERT_NE(picture, nullptr);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    // A corner of the screen far from any button: the camera's background colour.
    const auto* pixel = static_cast<const Uint8*>(rgb->pixels) + 320 * rgb->pitch + 2 * 4;
    EXPECT_EQ((std::vector<int>{pixel[0], pixel[1], pixel[2]}), (std::vector<int>{74, 40, 18}));
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(picture);
}

}  // namespace
