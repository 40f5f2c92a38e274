#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <map>

#include <gtest/gtest.h>

#include "core/LevelLoader.h"
#include "modes/CampaignMode.h"
#include "support/TempDir.h"

namespace tt::modes {
namespace {

TEST(LevelFilesTest, CampaignTextsComeFromLevelFilesWithTheCycledFallback) {
    ::tt::test::TempDir dir;
    std::filesystem::create_directories(dir / "Level");
    std::ofstream(dir / "Level" / "1.txt") << "2211;11--;22--\n";
    std::ofstream(dir / "Level" / "435.txt") << "12;21;;";
    platform::Resources resources(dir.path());
    ResourceLevelTexts texts(resources);
    EXPECT_EQ(CampaignMode::LoadCampaignLevelText(1, texts), "2211;11--;22--\n");
    EXPECT_EQ(CampaignMode::LoadCampaignLevelText(600, texts), "12;21;;");
    EXPECT_EQ(CampaignMode::LoadCampaignLevelText(2, texts), "");
}

// A level file nobody can play (garbage, an unknown colour, unbalanced colours, no solution,
// a row the board cannot lay out) is passed over like a missing one: the campaign plays the
// cycled fallback instead of an empty board, and only when that fails too is there no text.
TEST(LevelFilesTest, AnUnplayableLevelFileFallsBackLikeAMissingOne) {
    const char* const unplayable[] = {
        "\x7f\x45\x4c\x46garbage\x01\x02", "12;2Z;;", "111;222;1", "12;21", "",
        "1;1;1;1;1;1;1;1;1;1;----",  // ten in one row
        "12;21\n12;21",
    };
    for (const char* text : unplayable) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        tt::test::TempDir dir;
        std::filesystem::create_directories(dir / "Level");
        std::ofstream(dir / "Level" / "7.txt") << text;
        std::ofstream(dir / "Level" / "412.txt") << "12;21;;";
        platform::Resources resources(dir.path());
        ResourceLevelTexts texts(resources);
        EXPECT_EQ(CampaignMode::LoadCampaignLevelText(7, texts), "12;21;;");
        std::ofstream(dir / "Level" / "412.txt") << text;
        EXPECT_EQ(CampaignMode::LoadCampaignLevelText(7, texts), "") << "both unplayable";
    }
}

// Every shipped campaign level loads (at most three rows, known codes only) with each colour
// exactly `capacity` times, and 1..499 all exist so the cycled fallback always finds a file.
// Solvability is proven by the generator's complete search, not by the budgeted hint solver.
TEST(LevelFilesTest, EveryShippedLevelIsPlayable) {
    std::filesystem::path folder = std::filesystem::path(TT_SOURCE_DIR) / "resources" / "Level";
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no shipped levels yet";
    int walked = 0;
    const platform::Resources resources(folder.parent_path());
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        SCOPED_TRACE(entry.path().filename().string());
        auto loaded = core::LoadLevelFile(entry.path().stem().string(), entry.path());
        ASSERT_TRUE(loaded) << loaded.error;
        const core::Board& board = loaded.level->board;
        std::map<char, int> colours;
        for (const auto& tube : board.tubes)
            for (char unit : tube.units()) ++colours[unit];
        for (const auto& [code, count] : colours) EXPECT_EQ(count, board.capacity) << code;
        // And passes everything the game checks before it plays a file.
        const int n = std::atoi(entry.path().stem().string().c_str());
        std::string why;
        EXPECT_TRUE(PlayableCampaignText(ResourceLevelTexts(resources), n, &why)) << why;
        ++walked;
    }
    EXPECT_GT(walked, 0);
    for (int n = 1; n <= 499; ++n)
        EXPECT_TRUE(std::filesystem::exists(folder / (std::to_string(n) + ".txt"))) << n;
}

}  // namespace
}  // namespace tt::modes
