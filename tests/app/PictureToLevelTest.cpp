#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/ProcessRun.h"
#include "support/NoAds.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string shippedLevel(int n) {
    std::string text = tt::test::readFile(fs::path(TT_SOURCE_DIR) / "resources" / "Level" /
                                          (std::to_string(n) + ".txt"));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// The game draws a level, the picture tool reads the screenshot back with the shipped
// settings: the text must come back exactly. Level 4 is read along the one-row scan line,
// the others along the two rows of the settings' layout (two rows of four, capacity 4).
TEST(PictureToLevel, ScreenshotsOfTheGameReadBackAsTheirLevels) {
    tt::test::TempDir dir;
    for (int level : {4, 19, 22, 26, 29, 33, 37, 41, 44, 47}) {
        const fs::path shot = dir / ("Lv" + std::to_string(level) + ".png");
        // An earlier start answered the privacy question and no ad fills: no prompt, no ads.
        ASSERT_TRUE(tt::test::PresetNoAds(TT_TUBES_BINARY, dir / "data", dir.path()));
        const auto drawn = tt::test::runProgram(
            TT_GAME_BINARY,
            {"--level", std::to_string(level), "--headless", "--fixed-step", "--frames", "90",
             "--screenshot", shot.string(), "--data-dir", (dir / "data").string()},
            dir.path(), {"SDL_AUDIODRIVER=dummy", ""});
        ASSERT_EQ(0, drawn.exitCode) << drawn.err;
        const auto read =
            tt::test::runProgram(TT_TUBES_BINARY, {"picture-to-level", shot.string()}, dir.path());
        ASSERT_EQ(0, read.exitCode) << read.err;
        const auto report = nlohmann::json::parse(read.out);
        EXPECT_EQ(level, report["level"].get<int>());
        EXPECT_EQ(shippedLevel(level), report["text"].get<std::string>()) << read.out;
        // One column per tube, and every unit read matched its palette colour closely.
        const std::size_t tubesPerRow = level < 10 ? 6 : 4;
        for (const auto& row : report["rows"]) {
            EXPECT_EQ(tubesPerRow, row["columns"].size()) << read.out;
            for (const auto& column : row["columns"]) {
                for (const auto& unit : column["units"]) {
                    EXPECT_LT(unit["distance"].get<float>(), 0.1f) << read.out;
                }
            }
        }
    }
}

TEST(PictureToLevel, WritesTheLevelFileIntoTheOutputFolder) {
    tt::test::TempDir dir;
    const fs::path shot = dir / "Lv19.png";
    // An earlier start answered the privacy question and no ad fills: no prompt, no ads.
    ASSERT_TRUE(tt::test::PresetNoAds(TT_TUBES_BINARY, dir / "data", dir.path()));
    const auto drawn = tt::test::runProgram(
        TT_GAME_BINARY,
        {"--level", "19", "--headless", "--fixed-step", "--frames", "90", "--screenshot",
         shot.string(), "--data-dir", (dir / "data").string()},
        dir.path(), {"SDL_AUDIODRIVER=dummy", ""});
    ASSERT_EQ(0, drawn.exitCode) << drawn.err;
    fs::create_directories(dir / "out");
    const auto read = tt::test::runProgram(
        TT_TUBES_BINARY, {"picture-to-level", shot.string(), "--write", "--out", (dir / "out").string()},
        dir.path());
    ASSERT_EQ(0, read.exitCode) << read.err;
    EXPECT_EQ(shippedLevel(19) + "\n", tt::test::readFile(dir / "out" / "19.txt"));
}

}  // namespace
