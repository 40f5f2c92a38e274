/*
 * Checks the shortest-solution search against a plain breadth-first search on small shuffled
 * boards, and the level generator against its promises of repeatable, solvable and steadily harder
 * levels. Solutions are not compared move by move, since a board can have several of equal length.
 * Their length is compared instead, and the moves are replayed on the board.
 */
#include "tools/level/ShortestSolution.h"

#include <algorithm>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Board.h"
#include "core/ColourCodes.h"
#include "tools/level/LevelGenerator.h"

namespace tt::tools {
namespace {

using Verdict = ShortestSolution::Verdict;

// Boards that differ only in the order of their tubes get the same key, which keeps the
// breadth-first search small without changing the number of pours. The slash keeps tubes apart:
// without it, tubes "1" and "12" would give the same "112" as "11" and "2".
std::string keyOf(const core::Board& board) {
    std::vector<std::string> codes;
    for (const auto& tube : board.tubes) {
        codes.push_back(tube.code() + '/');
    }
    std::sort(codes.begin(), codes.end());
    std::string key;
    for (const auto& code : codes) {
        key += code;
    }
    return key;
}

// Plain breadth-first search: the yardstick for the fewest pours.
int bfsPar(const core::Board& start) {
    // States are marked as seen when queued, so none is queued twice. The queue hands them out by
    // depth, so the first finished board has the fewest pours. If it runs empty, every reachable
    // state was tried and the answer is -1.
    std::set<std::string> seen{keyOf(start)};
    std::deque<std::pair<core::Board, int>> queue{{start, 0}};
    while (!queue.empty()) {
        auto [board, depth] = queue.front();
        queue.pop_front();
        if (core::AllDone(board)) {
            return depth;
        }
        for (int i = 0; i < board.size(); ++i) {
            for (int j = 0; j < board.size(); ++j) {
                core::Board next = board;
                // The pour changes the copy, so board stays intact for the other pairs. The order
                // of the conditions matters: the key must be taken after the pour, and only for a
                // pour that moved something.
                if (i != j && next[i].Pour(next[j]) > 0 && seen.insert(keyOf(next)).second) {
                    queue.emplace_back(std::move(next), depth + 1);
                }
            }
        }
    }
    return -1;
}

// Works on its own copy of the board. A move that pours nothing makes the whole solution invalid,
// even if the board would end up finished.
bool replaySolves(core::Board board, const std::vector<core::PourMove>& moves) {
    for (const auto& move : moves) {
        if (board[move.from].Pour(board[move.to]) == 0) {
            return false;
        }
    }
    return core::AllDone(board);
}

TEST(ShortestSolution, MatchesBreadthFirstSearch) {
    std::mt19937 rng(11);
    for (int round = 0; round < 40; ++round) {
        // The remainders by 3 and 2 run through all six pairs of 2 to 4 colours and capacity 3 or
        // 4 within six rounds. Round 5, for example, has 4 colours and capacity 4.
        const int colours = 2 + round % 3;
        const int capacity = 3 + round % 2;
        std::string units;
        for (int c = 0; c < colours; ++c) {
            units.append(static_cast<std::size_t>(capacity),
                         core::kColourCodes[static_cast<std::size_t>(c)]);
        }
        // Each colour has exactly one tube's worth of units, so the shuffled string can be cut
        // into full tubes.
        std::shuffle(units.begin(), units.end(), rng);
        std::string text;
        for (int c = 0; c < colours; ++c) {
            text += units.substr(static_cast<std::size_t>(c * capacity),
                                 static_cast<std::size_t>(capacity)) +
                    ';';
        }
        // The semicolon after the last full tube already opens one empty tube. Every fourth round
        // stays with that one; the others add a second.
        text += round % 4 == 0 ? "" : ";";  // one or two empty tubes
        SCOPED_TRACE(text);
        const core::Board board = core::ParseLevel(text);
        const int expected = bfsPar(board);
        const ShortestSolution found = findShortestSolution(board);
        if (expected < 0) {
            EXPECT_EQ(found.verdict, Verdict::Unsolvable);
            continue;
        }
        ASSERT_EQ(found.verdict, Verdict::Solved);
        EXPECT_EQ(static_cast<int>(found.moves.size()), expected);
        EXPECT_TRUE(replaySolves(board, found.moves));
    }
}

TEST(ShortestSolution, Verdicts) {
    struct Case {
        const char* text;
        Verdict verdict;
        std::size_t par;
    };
    // The par is compared with the number of moves, so an unsolvable board must come back with an
    // empty list, just like one that is finished from the start.
    const std::vector<Case> cases = {
        {"12;21", Verdict::Unsolvable, 0},
        {"1111;2222;", Verdict::Solved, 0},
        {kTutorialLevel, Verdict::Solved, 2},
        {"12;21;;", Verdict::Solved, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ShortestSolution found = findShortestSolution(core::ParseLevel(c.text));
        EXPECT_EQ(found.verdict, c.verdict);
        EXPECT_EQ(found.moves.size(), c.par);
    }
    EXPECT_EQ(findShortestSolution(core::ParseLevel("0123456789abcdef;;")).verdict,
              Verdict::TooLarge);  // 16 colours
    // The second argument limits the search. Running into it gives TooLarge and not Unsolvable, so
    // giving up is never mistaken for proof.
    EXPECT_EQ(findShortestSolution(core::ParseLevel("1212;2121;;"), 3).verdict, Verdict::TooLarge);
}

TEST(LevelGenerator, TutorialComesFirstAndLevelsRepeat) {
    const auto first = generateCampaignLevel(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, kTutorialLevel);
    EXPECT_EQ(formatSolution(first->solution), "0>1 0>2");
    // Each level is generated twice, since equal texts show that nothing carries over from one
    // call to the next.
    for (int level : {2, 3, 57, 230}) {
        SCOPED_TRACE(level);
        const auto a = generateCampaignLevel(level);
        const auto b = generateCampaignLevel(level);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->text, b->text);
        EXPECT_TRUE(replaySolves(core::ParseLevel(a->text), a->solution));
    }
    EXPECT_FALSE(generateCampaignLevel(0));
}

TEST(LevelGenerator, ShapeNeverGetsEasier) {
    // One more unit on the board counts 10 and one empty tube less counts 5, so 4 colours at
    // capacity 4 with 2 empty tubes weigh 160 - 10 = 150.
    auto weight = [](const LevelShape& s) { return s.colours * s.capacity * 10 - s.empties * 5; };
    // Starts at 3 so that the first comparison is with level 2, leaving out the fixed tutorial.
    for (int level = 3; level <= 499; ++level) {
        SCOPED_TRACE(level);
        const LevelShape before = campaignShape(level - 1);
        const LevelShape now = campaignShape(level);
        EXPECT_GE(weight(now), weight(before));
        EXPECT_GE(now.capacity, before.capacity);
        EXPECT_GE(now.colours * now.capacity,
                  before.colours * before.capacity);  // units on the board
        EXPECT_LE(now.empties, before.empties);
        EXPECT_LE(now.rows, 3);
        EXPECT_LE(now.colours, core::colourCount());
    }
}

TEST(LevelGenerator, SolutionText) {
    // The text holds only the two tube numbers. The third value has to be 0 here, or the parsed
    // moves would not equal these.
    const std::vector<core::PourMove> moves = {{0, 1, 0}, {12, 3, 0}};
    EXPECT_EQ(formatSolution(moves), "0>1 12>3");
    EXPECT_EQ(parseSolution("0>1 12>3"), moves);
    // Empty text is a valid solution without moves, unlike the malformed texts below, which give
    // no value at all.
    EXPECT_EQ(parseSolution(""), std::vector<core::PourMove>{});
    for (const char* bad : {"0>", ">1", "0-1", "a>1", "1>2x"}) {
        EXPECT_FALSE(parseSolution(bad)) << bad;
    }
}

}  // namespace
}  // namespace tt::tools
