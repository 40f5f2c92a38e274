#include "core/LevelLoader.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ColourCodes.h"
#include "support/TempDir.h"

namespace tt::core {
namespace {

TEST(LevelLoader, AcceptsWhatTheGameCanDraw) {
    const std::vector<std::string> texts = {
        "1122;2211;----",
        "0123456789abcde;" + std::string(15, '-'),
        " 12 ; 21 |;\n",
        "1|2|3",
        std::string(255, '-') + ";1",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        const auto result = LoadLevel("Level/1", text);
        ASSERT_TRUE(result) << result.error;
        EXPECT_EQ(result.level->board, ParseLevel(text));
        EXPECT_EQ(result.level->rows, RowSizes(text));
        EXPECT_TRUE(result.error.empty());
    }
}

TEST(LevelLoader, RefusesNamingTheLevelAndTheReason) {
    struct Case {
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"1|2|3|4", "level \"Level/7\": 4 rows, at most 3 allowed"},
        {"1;" + std::string(256, '1'),
         "level \"Level/7\": tube 1 is 256 characters long, at most 255 allowed"},
        {"12;2f", "level \"Level/7\": unknown colour code 'f' in tube 1"},
        {"1 2;21", "level \"Level/7\": unknown colour code byte 0x20 in tube 0"},
        {"12;A1", "level \"Level/7\": unknown colour code 'A' in tube 1"},
        {"12;1,", "level \"Level/7\": unknown colour code ',' in tube 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = LoadLevel("Level/7", c.text);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.error, c.error);
    }
}

TEST(LevelLoader, ReadsFiles) {
    test::TempDir dir;
    std::ofstream(dir / "3.txt") << "12;21;;\n";
    const auto loaded = LoadLevelFile("Level/3", dir / "3.txt");
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded.level->board.size(), 4);
    const auto missing = LoadLevelFile("Level/4", dir / "4.txt");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error.rfind("level \"Level/4\": cannot read ", 0), 0u) << missing.error;
}

TEST(ColourCodes, FifteenKnownCodes) {
    EXPECT_EQ(colourCount(), 15);
    EXPECT_EQ(colourIndex('0'), 0);
    EXPECT_EQ(colourIndex('e'), 14);
    EXPECT_EQ(colourIndex('-'), -1);
    EXPECT_FALSE(isKnownColourCode('f'));
}

}  // namespace
}  // namespace tt::core
