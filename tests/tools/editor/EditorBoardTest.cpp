/*
 * Checks the editor's board model: its text form, loading, capacity changes, and edits to the
 * palette and the tubes. Tubes are lists of palette positions from bottom to top, and most tests
 * set a board directly, make one change and compare the whole result. One test passes the saved
 * text to the game's own level loader, which ties the editor's format to what the game reads.
 */
#include <gtest/gtest.h>

#include "core/LevelLoader.h"
#include "tools/LevelCodes.h"
#include "tools/editor/EditorBoard.h"

namespace tt::tools {
namespace {

// Ids equal positions, 0 to n - 1, and the red parts differ, so no two samples are the same
// colour.
std::vector<ColorSampleData> palette(int n) {
    std::vector<ColorSampleData> colours;
    for (int i = 0; i < n; ++i) colours.push_back({i, i / 15.0f, 0.5f, 0.2f, 1.0f});
    return colours;
}

TEST(EditorBoard, TextOfTheBoard) {
    struct Case {
        std::vector<std::vector<int>> tubes;
        int capacity;
        const char* text;
    };
    // Only the first tube is padded with "-", up to the capacity; later tubes are written as they
    // are. An empty last tube shows as a trailing ";".
    const Case cases[] = {
        {{{1, 1, 2, 2}, {2, 2, 1, 1}, {}}, 4, "1122;2211;"},  // a full first tube needs no "-"
        {{{1, 2}, {2, 1}}, 4, "12--;21"},
        {{{}, {0, 0}}, 3, "---;00"},
        // positions 10 to 14 are the game's letters, one character each
        {{{10, 14, 10, 14}, {14, 10, 14, 10}}, 4, "aeae;eaea"},
    };
    for (const auto& c : cases) {
        EditorBoard board(palette(15));
        board.Set(c.tubes, c.capacity);
        EXPECT_EQ(c.text, board.GetTextData());
    }
}

TEST(EditorBoard, SavedTextIsAGameLevel) {
    EditorBoard board(palette(15));
    board.Set({{13, 14, 13, 14}, {14, 13, 14, 13}, {}, {}}, 4);
    // The first tube, 13 14 13 14, must come back from the game's loader as "dede", with the
    // capacity taken from its four characters.
    const auto loaded = core::LoadLevel("edited", board.GetTextData());
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(4, loaded.level->board.capacity);
    EXPECT_EQ("dede", loaded.level->board[0].code());
}

TEST(EditorBoard, UnbalancedColoursAreWarnedButWritten) {
    EditorBoard board(palette(3));
    // Each colour has three units where a capacity of 4 asks for four, so both get a warning and
    // the text is still produced.
    board.Set({{1, 1, 2}, {2, 2, 1}}, 4);
    std::vector<std::string> warnings;
    EXPECT_EQ("112-;221", board.GetTextData(&warnings));
    EXPECT_EQ((std::vector<std::string>{"Error 1 : 3 , maxCapacityTarget 4",
                                        "Error 2 : 3 , maxCapacityTarget 4"}),
              warnings);
}

TEST(EditorBoard, LoweringTheCapacityTakesTheTopUnitsOff) {
    EditorBoard board(palette(3));
    board.Set({{1, 1, 2, 2}, {2, 1}, {1, 2, 1, 2}}, 4);
    board.SetCapacity(3);
    // Tubes run bottom to top, so [1,1,2,2] loses its last 2, while [2,1] already fits and stays
    // as it was.
    EXPECT_EQ((std::vector<std::vector<int>>{{1, 1, 2}, {2, 1}, {1, 2, 1}}), board.tubes());
    EXPECT_FALSE(board.AddColor(0, 1));  // full at the new capacity
}

TEST(EditorBoard, LoadingKeepsNoRowsAndReadsEveryGameCode) {
    struct Case {
        const char* text;
        int capacity;
        std::vector<std::vector<int>> tubes;
        const char* saved;
    };
    // "|" parts rows, which are joined into one list: "12;21|--;" gives two full tubes, one from
    // "--" and one after the last ";". Saving writes no "|" and drops padding the first tube
    // doesn't need. Letters start at a = 10, so "bcaa" is 11, 12, 10, 10.
    const Case cases[] = {
        {"12;21|--;", 2, {{1, 2}, {2, 1}, {}, {}}, "12;21;;"},
        {"bcaa;bbac;cbca;;;", 4, {{11, 12, 10, 10}, {11, 11, 10, 12}, {12, 11, 12, 10}, {}, {}, {}},
         "bcaa;bbac;cbca;;;"},
        {"2211;11--;22--\n", 4, {{2, 2, 1, 1}, {1, 1}, {2, 2}}, "2211;11;22"},
    };
    for (const auto& c : cases) {
        EditorBoard board(palette(15));
        const EditorResult result = board.LoadText(c.text);
        ASSERT_TRUE(result.ok) << c.text << ": " << result.message;
        EXPECT_EQ(c.capacity, board.capacity()) << c.text;
        EXPECT_EQ(c.tubes, board.tubes()) << c.text;
        EXPECT_EQ(c.saved, board.GetTextData()) << c.text;
    }
}

TEST(EditorBoard, AFailedLoadLeavesTheBoardAndPalette) {
    const char* refused[] = {
        "12;2x",          // not a game code
        "1;2|3;4|5;6|7",  // four rows
        "e1;1e",          // no sample at position 14 in a short palette
        "",               // no capacity at all
    };
    for (const char* text : refused) {
        EditorBoard board(palette(5));
        board.Set({{1, 2}, {2, 1}}, 2);
        const EditorResult result = board.LoadText(text);
        EXPECT_FALSE(result.ok) << text;
        // Position 0 means the message starts with this sentence; what follows it is left open.
        EXPECT_EQ(0u, result.message.find(
                          "Couldn't load the configuration (beakers) from the given file."))
            << result.message;
        // The board set before the load must survive unchanged, so a refused text may not be
        // applied in part.
        EXPECT_EQ((std::vector<std::vector<int>>{{1, 2}, {2, 1}}), board.tubes()) << text;
        EXPECT_EQ(5u, board.palette().size());
    }
}

TEST(EditorBoard, ASixteenthColourIsRefused) {
    EditorBoard board(palette(15));
    // Positions 0 to 14 are all taken by 15 samples, so there is no place left for another.
    const EditorResult result = board.AddSample({0, 0.1f, 0.2f, 0.3f, 1});
    EXPECT_FALSE(result.ok);
    EXPECT_NE(std::string::npos, result.message.find("15 colours")) << result.message;
    EXPECT_EQ(15u, board.palette().size());

    EditorBoard small(palette(2));
    EXPECT_TRUE(small.AddSample({0, 0.1f, 0.2f, 0.3f, 1}).ok);
    // The sample was passed in with id 0 but is given its position, 2, as id.
    EXPECT_EQ(2, small.palette().back().id);
}

TEST(EditorBoard, DeletingASampleDeletesItsUnits) {
    EditorBoard board(palette(4));
    board.Set({{0, 1, 2, 3}, {3, 3, 1}}, 4);
    // Two things happen to the units: [0,1,2,3] first loses its 1, then 2 and 3 are renumbered,
    // giving [0,1,2]. [3,3,1] becomes [2,2] the same way.
    board.DeleteSample(1);
    // the units of sample 1 are gone, and 2 and 3 moved up to 1 and 2
    EXPECT_EQ((std::vector<std::vector<int>>{{0, 1, 2}, {2, 2}}), board.tubes());
    EXPECT_EQ(3u, board.palette().size());
    EXPECT_EQ(2, board.palette()[2].id);
}

TEST(EditorBoard, DroppedBallsAndFill) {
    EditorBoard board(palette(4));
    board.SetCapacity(3);
    const int tube = board.AddTube();
    // Fills the new tube up to the capacity with colour 0, so slots 0 to 2 exist and slot 3
    // doesn't.
    board.Fill(tube, 0);
    EXPECT_TRUE(board.SetUnit(tube, 2, 3));
    EXPECT_FALSE(board.SetUnit(tube, 3, 1));  // no unit there
    EXPECT_FALSE(board.SetUnit(tube, 0, 9));  // no such sample
    EXPECT_EQ((std::vector<int>{0, 0, 3}), board.tubes()[0]);
}

}  // namespace
}  // namespace tt::tools
