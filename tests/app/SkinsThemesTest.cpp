// Skins and themes where the player meets them: the board and background of the game binary,
// started over a saves folder the designers' tool prepares and reads back.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "support/Golden.h"
#include "support/ManySkins.h"
#include "support/NoAds.h"
#include "support/ProcessRun.h"
#include "support/StoredValue.h"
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
    // Unless `videos`, no ad fills; with it, rewarded videos do (and nothing else).
    tt::test::ProcessResult play(int level, int frames, const std::string& script = "",
                                 const std::string& size = "720x1280", bool videos = false,
                                 const std::string& resources = "") {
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
        options.env = "LC_ALL=C LANG=C TZ=UTC SDL_AUDIODRIVER=dummy";
        if (!resources.empty()) options.env += " TIMBERTUBES_RESOURCES=" + resources;
        args.insert(args.end(), {"--now", "2026-07-04T10:00"});
        // An earlier start answered the privacy question: no prompt, and no ad but the asked.
        EXPECT_TRUE(videos ? tt::test::PresetRewardedOnly(TT_TUBES_BINARY, saves.path(),
                                                          scratch.path())
                           : tt::test::PresetNoAds(TT_TUBES_BINARY, saves.path(), scratch.path()));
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

// Taps in window pixels (y down) of a 360 x 640 window, half the reference layout.
constexpr const char* kHomeSkins = " tap 317 43\n";    // home's skins button, top right
constexpr const char* kHomePlay = " tap 180 368\n";
constexpr const char* kThemesTab = " tap 255 95\n";
constexpr const char* kSecondSkinUnlock = " tap 180 248\n";   // the video button of tile 2
constexpr const char* kSecondThemeUnlock = " tap 180 263\n";
constexpr const char* kCloseVideo = " tap 325 40\n";   // once the 5 s video has paid
constexpr const char* kCloseSkins = " tap 336 47\n";
constexpr const char* kVictorySkins = " tap 328 448\n";

std::string at(double seconds, const char* what) {
    return std::to_string(seconds) + what;
}

// With LEVEL_UNLOCK 30 the carved-wood skin (level 15) is unlocked but not owned. From home's
// skins button its video button plays a video; once paid it is owned and in use, and the board
// of the level Play starts wears it. A restart keeps it owned and in use.
TEST_F(SkinsThemes, ASkinUnlockedByAVideoFromHomeDressesTheNextBoardAndStaysOwned) {
    setInt("LEVEL_UNLOCK", 30);
    const std::string script = at(1.0, kHomeSkins) + at(2.0, kSecondSkinUnlock) +
                               at(8.0, kCloseVideo) + at(9.0, kCloseSkins) + at(10.0, kHomePlay);
    auto game = play(0, 13 * 60, script, "360x640", true);
    ASSERT_EQ(game.exitCode, 0) << game.err;
    EXPECT_NE(game.err.find("MediationAds: reward paid"), std::string::npos) << game.err;
    EXPECT_TRUE(shotMatches("skin2_by_video_level30"));

    auto again = play(30, 60, "", "360x640", true);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_TRUE(shotMatches("skin2_by_video_level30")) << "the restart's board";
    EXPECT_NE(get("KEY_DATA_ID_SKIN_OWN").find(",2,"), std::string::npos)
        << get("KEY_DATA_ID_SKIN_OWN");
    EXPECT_EQ(2, tt::test::storedIntFrom(get("KEY_DATA_ID_CURRENT_SKIN")));
}

// The dark walnut theme (level 25), claimed by a video on the skins screen the victory screen's
// button opens: the background round the victory screen is walnut at once. Level 30 is won by
// its own Skip video (three restarts bring the button). A restart keeps the theme owned.
TEST_F(SkinsThemes, AThemeUnlockedByAVideoChangesTheBackgroundAtOnceAndStaysOwned) {
    setInt("LEVEL_UNLOCK", 30);
    std::string script = at(1.0, kHomePlay);
    for (double t : {3.0, 3.5, 4.0}) script += at(t, " key R\n");
    script += at(5.0, " key S\n") + at(11.5, kCloseVideo) + at(21.5, kVictorySkins) +
              at(22.5, kThemesTab) + at(23.5, kSecondThemeUnlock) + at(30.0, kCloseVideo) +
              at(31.0, kCloseSkins);
    auto game = play(0, 65 * 30, script, "360x640", true);
    ASSERT_EQ(game.exitCode, 0) << game.err;
    EXPECT_TRUE(shotMatches("theme2_by_video_victory_level30"));

    auto again = play(0, 30, "", "360x640", true);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_NE(get("KEY_DATA_ID_THEME_OWN").find(",2,"), std::string::npos)
        << get("KEY_DATA_ID_THEME_OWN");
    EXPECT_EQ(2, tt::test::storedIntFrom(get("KEY_DATA_ID_CURRENT_THEME")));
}

// A catalogue of 14 skins in the game: the wheel over the skins screen's grid scrolls it,
// the rows cut at the page's edges.
TEST_F(SkinsThemes, TheWheelScrollsALongSkinsGrid) {
    tt::test::TempDir resources;
    tt::test::WriteResourcesWithManySkins(resources.path(), 14);
    setInt("LEVEL_UNLOCK", 30);
    auto game = play(0, 150, at(1.0, kHomeSkins) + "2.0 wheel 180 400 -3.5\n", "360x640", false,
                     resources.path().string());
    ASSERT_EQ(game.exitCode, 0) << game.err;
    EXPECT_TRUE(shotMatches("skins_tab_scrolled_game"));
}

}  // namespace
