/*
 * Loads the level and challenge texts from the source tree and replays their recorded solutions.
 * readPar turns a folder's par.csv into a map from level number to par and pours, and
 * expectShippedLevel loads one text, counts its colours and makes those pours on a copy of the
 * board. Other tests look at the tutorial's moves and at the files used past the last level.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Board.h"
#include "core/HintSolver.h"
#include "core/LevelLoader.h"
#include "core/PourMove.h"

namespace tt::core {
namespace {

const std::filesystem::path kLevels = std::filesystem::path(TT_SOURCE_DIR) / "resources" / "Level";
const std::filesystem::path kChallenges =
    std::filesystem::path(TT_SOURCE_DIR) / "resources" / "Challenge";
constexpr int kShipped = 499;

struct ParRow {
    // No solution has -1 pours, so a row whose par was not filled in fails the par check.
    int par = -1;
    std::vector<PourMove> solution;
};

// par.csv: level,par,colours,capacity,empties,rows,solution ("0>1 0>2", in play order).
std::map<int, ParRow> readPar(const std::filesystem::path& folder = kLevels) {
    std::map<int, ParRow> rows;
    std::ifstream in(folder / "par.csv");
    std::string line;
    // Drops the heading line. A file that cannot be opened gives an empty map without a message;
    // the size checks in the tests catch that.
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream cellsIn(line);
        // The pours are separated by blanks, so a solution stays in one cell. getline yields
        // nothing after a final comma, so a row with an empty solution has six cells and is
        // reported as bad.
        for (std::string cell; std::getline(cellsIn, cell, ',');) {
            cells.push_back(cell);
        }
        if (cells.size() != 7) {
            ADD_FAILURE() << "bad par line: " << line;
            continue;
        }
        ParRow row;
        row.par = std::stoi(cells[1]);
        std::stringstream moves(cells[6]);
        for (std::string move; moves >> move;) {
            // For "0>12" the arrow is at 1, which gives from 0 and to 12. The third value is set
            // to 0 and the replay does not use it.
            const auto arrow = move.find('>');
            row.solution.push_back(
                {std::stoi(move.substr(0, arrow)), std::stoi(move.substr(arrow + 1)), 0});
        }
        // A level listed twice overwrites its earlier row, which leaves the map one short for the
        // size checks.
        rows[std::stoi(cells[0])] = row;
    }
    return rows;
}

// A shipped level: the game loads it, it fits three rows, every colour fills exactly one tube,
// and the recorded shortest solution really solves it in `par` pours.
void expectShippedLevel(const std::filesystem::path& folder, const std::string& name, int number,
                        const ParRow& row) {
    SCOPED_TRACE(name);
    const auto loaded = LoadLevelFile(name, folder / (std::to_string(number) + ".txt"));
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_LE(loaded.level->rows.size(), 3u);
    Board board = loaded.level->board;
    std::map<char, int> colours;
    for (const auto& tube : board.tubes) {
        for (char unit : tube.units()) {
            ++colours[unit];
        }
    }
    for (const auto& [code, count] : colours) {
        EXPECT_EQ(count, board.capacity) << "colour " << code;
    }
    // Without this, a board that starts out finished would pass with no pours at all.
    EXPECT_FALSE(AllDone(board));
    EXPECT_EQ(static_cast<int>(row.solution.size()), row.par);
    for (const auto& move : row.solution) {
        // The indexes must be checked before they reach the board. A failed assertion leaves only
        // this function, so the caller goes on to the next level. The replay proves that the pours
        // work, not that no shorter solution exists.
        ASSERT_TRUE(move.from >= 0 && move.from < board.size() && move.to >= 0 &&
                    move.to < board.size());
        ASSERT_GT(board[move.from].Pour(board[move.to]), 0);
    }
    EXPECT_TRUE(AllDone(board));
}

TEST(ShippedLevels, EveryLevelLoadsAndIsSolvable) {
    const auto par = readPar();
    ASSERT_EQ(par.size(), static_cast<std::size_t>(kShipped));
    for (int number = 1; number <= kShipped; ++number) {
        expectShippedLevel(kLevels, "Level/" + std::to_string(number), number, par.at(number));
    }
}

// The challenge texts 100..400, with the same checks; the hints solve every one within their
// budget (so the game's hint never gives a best guess on a timed level).
TEST(ShippedLevels, EveryChallengeTextLoadsAndIsSolvable) {
    const auto par = readPar(kChallenges);
    // Both ends count: 400 - 100 + 1 = 301.
    ASSERT_EQ(par.size(), 301u);
    for (int number = 100; number <= 400; ++number) {
        const std::string name = "Challenge/" + std::to_string(number);
        ASSERT_EQ(par.count(number), 1u) << name;
        expectShippedLevel(kChallenges, name, number, par.at(number));
        // Loaded afresh because the helper keeps its board to itself and pours it to the end.
        const auto loaded = LoadLevelFile(name, kChallenges / (std::to_string(number) + ".txt"));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(PlayableReason(*loaded.level), "") << name;
        EXPECT_TRUE(HintSolver::Search(loaded.level->board).solved) << name;
    }
}

TEST(ShippedLevels, TutorialLiftsOnlyTubeZero) {
    const auto par = readPar();
    const ParRow& tutorial = par.at(1);
    ASSERT_FALSE(tutorial.solution.empty());
    EXPECT_EQ(tutorial.solution.front(), (PourMove{0, 1, 0}));
    for (const auto& move : tutorial.solution) {
        EXPECT_EQ(move.from, 0);
    }
    EXPECT_LE(par.at(2).par, 8);
    EXPECT_LE(par.at(3).par, 8);
}

// Past the last shipped level the campaign cycles through 405..499.
TEST(ShippedLevels, FallbackRangeIsShipped) {
    for (int n : {500, 501, 594, 595, 10'000}) {
        // The remainder runs from 0 to 94, so the result stays within 405 to 499: 500 gives 25 +
        // 405 = 430, 594 gives 429, and 595 is back at 430.
        const int m = n % 95 + 405;
        EXPECT_TRUE(std::filesystem::exists(kLevels / (std::to_string(m) + ".txt")))
            << n << " -> " << m;
    }
}

}  // namespace
}  // namespace tt::core
