/*
 * Checks how a level text becomes a board, or an error line that names the level. LoadLevel is run
 * on texts it must accept, on texts with wrong codes or sizes, and on texts beyond the limits of
 * LevelTextLimits, whose bare reason comes back in the loader's error behind the level's name. An
 * optional layout adds limits on rows and boards. PlayableReason is a later step, asked about
 * boards that have already loaded.
 */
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
    // The list touches the upper edges: all fifteen codes from 0 to e, three rows, and a tube of
    // exactly 255 characters. Blanks around a tube and a closing line break are accepted too.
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
        // The expected values come from ParseLevel and RowSizes on the same text, so this pins the
        // loader's agreement with those parsers, not the parsed contents themselves.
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
    // Tubes are counted from zero, so the bad 'f' in "12;2f" is in tube 1. A blank inside a tube
    // is an error, unlike one at its edge, and is shown as byte 0x20 because it would be invisible
    // between quotes.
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

// Joins n copies of a tube with semicolons and puts none before the first: tubes(3, "1") gives
// "1;1;1".
std::string tubes(int n, const std::string& tube) {
    std::string text;
    for (int i = 0; i < n; ++i) text += (i ? ";" : "") + tube;
    return text;
}

// Limits every reader holds to, the game's loader and each tool command alike: beyond them a
// text costs seconds and gigabytes in the search, or is not one level at all.
TEST(LevelLoader, EveryReaderRefusesHugeEmptyAndMultiLineTexts) {
    struct Case {
        const char* name;
        std::string text;
        std::string reason;  // empty: within the limits
    };
    // Padding blanks count towards the size: 16381 of them and the three characters of "1;1" make
    // 16384 bytes, which passes, and one blank more makes 16385. The 3000 tubes take only 5999
    // bytes, so it is the tube limit that stops them. A line break counts as a second line only
    // when something follows it.
    const Case cases[] = {
        {"64 tubes", tubes(64, "1"), ""},
        {"65 tubes", tubes(65, "1"), "more than 64 tubes"},
        {"3000 tubes", tubes(3000, "1"), "more than 64 tubes"},
        {"16 KiB", std::string(16 * 1024 - 3, ' ') + "1;1", ""},
        {"over 16 KiB", std::string(16 * 1024 - 2, ' ') + "1;1", "the text is 16385 bytes, at most 16384 allowed"},
        {"a 10 MB line", std::string(10 << 20, '1'), "the text is 10485760 bytes, at most 16384 allowed"},
        {"a tube of 256 units", "1;" + std::string(256, '1'), "tube 1 is 256 characters long, at most 255 allowed"},
        {"empty", "", "the text is empty"},
        {"only blanks", " \n\t ", "the text is empty"},
        {"no units at all", "----;;--", "no tube holds any colour"},
        {"two lines", "112;2\n12;", "the text holds more than one line (a level is one line)"},
        {"a CR inside", "12\r21", "the text holds more than one line (a level is one line)"},
        {"a line break at the end", "12;21;;\r\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LevelTextLimits(c.text), c.reason);
        const auto loaded = LoadLevel("Level/9", c.text);
        if (c.reason.empty()) {
            EXPECT_TRUE(loaded) << loaded.error;
        } else {
            EXPECT_EQ(loaded.error, "level \"Level/9\": " + c.reason);
        }
    }
}

// The game lays out at most rowTubes per row and boardTubes per board for each row count; a
// row it cannot space used to pile its tubes on one spot.
TEST(LevelLoader, TheGameRefusesRowsAndBoardsItCannotLayOut) {
    // Index 0 stands for a one-row board. Two rows of eight keep within rowTubes[1] = 9 but total
    // 16, over boardTubes[1] = 15, while three rows of seven make 21 and just fit.
    LevelLayoutLimits layout;
    layout.rowTubes[0] = 9;
    layout.rowTubes[1] = 9;
    layout.rowTubes[2] = 9;
    layout.boardTubes[0] = 9;
    layout.boardTubes[1] = 15;
    layout.boardTubes[2] = 21;
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"nine in a row", tubes(9, "1"), ""},
        {"ten in a row", tubes(10, "1"), "level \"L\": row 1 holds 10 tubes, at most 9 fit a row of a 1-row board"},
        {"second row too long", "1;1|" + tubes(10, "1"), "level \"L\": row 2 holds 10 tubes, at most 9 fit a row of a 2-row board"},
        {"two rows of eight", tubes(8, "1") + "|" + tubes(8, "1"), "level \"L\": 16 tubes, at most 15 fit a 2-row board"},
        {"three rows of seven", tubes(7, "1") + "|" + tubes(7, "1") + "|" + tubes(7, "1"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto loaded = LoadLevel("L", c.text, &layout);
        EXPECT_EQ(loaded.error, c.error);
        EXPECT_TRUE(LoadLevel("L", c.text)) << "without a layout only the text limits apply";
    }
}

TEST(LevelLoader, APlayableLevelFillsEachTubeWithOneColourAndIsNotGivenUpOn) {
    struct Case {
        std::string text;
        std::string reason;
    };
    // In "111;222;1" colour 1 has 3 + 1 = 4 units against a capacity of 3, and in "1-;22" the dash
    // is an empty place, leaving one unit for a tube of two.
    const Case cases[] = {
        {"1122;2211;----", ""},
        {"12;21;;", ""},
        {"111;222;1", "colour '1' has 4 units, a tube holds 3"},
        {"1;2", ""},                               // two full one-unit tubes: already won
        {"12;21", "it cannot be solved"},         // full tubes and no room: no pour at all
        {"1-;22", "colour '1' has 1 units, a tube holds 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto loaded = LoadLevel("L", c.text);
        // An assertion, not an expectation, because the level is dereferenced next and is there
        // only after a successful load.
        ASSERT_TRUE(loaded) << loaded.error;
        EXPECT_EQ(PlayableReason(*loaded.level), c.reason);
    }
}

TEST(LevelLoader, ReadsFiles) {
    test::TempDir dir;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it.
    std::ofstream(dir / "3.txt") << "12;21;;\n";
    const auto loaded = LoadLevelFile("Level/3", dir / "3.txt");
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded.level->board.size(), 4);
    const auto missing = LoadLevelFile("Level/4", dir / "4.txt");
    EXPECT_FALSE(missing);
    // rfind with position 0 tests for a prefix, so the rest of the message is left open.
    EXPECT_EQ(missing.error.rfind("level \"Level/4\": cannot read ", 0), 0u) << missing.error;
}

TEST(ColourCodes, FifteenKnownCodes) {
    // Indexes run from 0 for '0' to 14 for 'e', one below the count. The dash is valid in a level
    // text but is no colour, hence -1.
    EXPECT_EQ(colourCount(), 15);
    EXPECT_EQ(colourIndex('0'), 0);
    EXPECT_EQ(colourIndex('e'), 14);
    EXPECT_EQ(colourIndex('-'), -1);
    EXPECT_FALSE(isKnownColourCode('f'));
}

}  // namespace
}  // namespace tt::core
