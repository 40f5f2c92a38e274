#include "core/HintSolver.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Board.h"
#include "core/DebugLog.h"
#include "core/PackedSearch.h"
#include "core/SearchNode.h"
#include "core/SegmentComparer.h"
#include "reference/RandomBoards.h"
#include "reference/ReferenceSolver.h"

namespace tt::core {
namespace {

using Moves = std::vector<PourMove>;

// Replays a path (stored backwards) on a copy of the board; every pour must move what it says.
Board replay(Board board, const Moves& path) {
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        EXPECT_EQ(board[it->from].Pour(board[it->to]), it->count);
    }
    return board;
}

TEST(HintSolver, TwoColoursTwoEmpties) {
    const SolveResult result = HintSolver::Search(ParseLevel("12;21;;"));
    EXPECT_TRUE(result.success);
    EXPECT_TRUE(result.solved);
    EXPECT_EQ(result.closed, 3);
    // Backwards: the first pour to make is the last element.
    EXPECT_EQ(result.path, (Moves{{0, 2, 1}, {0, 1, 1}, {1, 2, 1}}));
    EXPECT_TRUE(AllDone(replay(ParseLevel("12;21;;"), result.path)));
}

TEST(HintSolver, CallbacksAndFailureLine) {
    struct Case {
        const char* text;
        bool success;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"12;21", false, {"HandleFailure: count 1 "}},
        {"1111;2222", true, {}},
        {"12;21;;", true, {}},
        {"1212;2121;----", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> lines;
        ScopedDebugSink capture([&](std::string_view line) { lines.emplace_back(line); });
        int successes = 0;
        int failures = 0;
        Moves path{{9, 9, 9}};
        HintSolver::Solve(
            ParseLevel(c.text), SegmentComparer{},
            [&](const Moves& p) {
                ++successes;
                path = p;
            },
            [&] { ++failures; });
        EXPECT_EQ(successes, c.success ? 1 : 0);
        EXPECT_EQ(failures, c.success ? 0 : 1);
        EXPECT_EQ(lines, c.lines);
        if (c.success) {
            EXPECT_TRUE(AllDone(replay(ParseLevel(c.text), path)));
        }
        // Absent callbacks are fine.
        HintSolver::Solve(ParseLevel(c.text), SegmentComparer{}, nullptr, nullptr);
    }
}

TEST(HintSolver, SolvedRootGivesEmptyPath) {
    const SolveResult result = HintSolver::Search(ParseLevel("1111;2222;;"));
    EXPECT_TRUE(result.success);
    EXPECT_TRUE(result.path.empty());
    EXPECT_EQ(result.closed, 0);
}

TEST(HintSolver, BudgetAnswersWithTheBestOpenState) {
    const Board board = ParseLevel(reference::randomLevel(7, {14, 4, 2, 2, false}));
    for (int budget : {0, 1, 2, 25}) {
        SCOPED_TRACE(budget);
        const SolveResult result = HintSolver::Search(board, budget);
        ASSERT_TRUE(result.success);
        EXPECT_FALSE(result.solved);
        EXPECT_EQ(result.closed, budget);
        EXPECT_EQ(result, reference::referenceSolve(board, budget));
        replay(board, result.path);
    }
}

TEST(SearchNode, WholeTubeIntoEmptyIsNoChild) {
    const SearchNode root(ParseLevel("11;2;;"));
    EXPECT_EQ(root.key, ",,11,2");
    const auto children = root.Expand();
    // Pours: 0->2 and 0->3 move the whole one-colour tube (same key); 1->2, 1->3 likewise.
    EXPECT_TRUE(children.empty());
}

TEST(SearchNode, TubeOrderDoesNotChangeTheKey) {
    EXPECT_EQ(SearchNode(ParseLevel("12;21;;")).key, SearchNode(ParseLevel(";21;;12")).key);
    const SearchNode root(ParseLevel("12;21;;"));
    const auto children = root.Expand();
    ASSERT_EQ(children.size(), 2u);  // 0->3 repeats 0->2, 1->3 repeats 1->2
    EXPECT_EQ(*children[0]->move, (PourMove{0, 2, 1}));
    EXPECT_EQ(*children[1]->move, (PourMove{1, 2, 1}));
    EXPECT_EQ(children[0]->segmentScore, 202);
    EXPECT_EQ(HintSolver::BuildPath(&root, children[1].get()), (Moves{{1, 2, 1}}));
    std::vector<std::unique_ptr<SearchNode>> list;
    list.push_back(std::make_unique<SearchNode>(ParseLevel("2;1;;12")));
    EXPECT_TRUE(HintSolver::HasKey(list, *children[1]));
    EXPECT_FALSE(HintSolver::HasKey(list, *children[0]));
}

TEST(SegmentComparer, OrdersByScoreThenSaysOne) {
    const SearchNode low(ParseLevel("11;22"));      // score 2
    const SearchNode high(ParseLevel("12;21"));     // score 400
    const SearchNode sameKey(ParseLevel("22;11"));  // same state as low
    const SearchNode lowToo(ParseLevel("11;33"));   // score 2, other key
    const SegmentComparer comparer;
    EXPECT_GT(comparer.Compare(low, high), 0);
    EXPECT_LT(comparer.Compare(high, low), 0);
    EXPECT_EQ(comparer.Compare(low, sameKey), 0);
    EXPECT_EQ(comparer.Compare(low, lowToo), 1);
    EXPECT_EQ(comparer.Compare(lowToo, low), 1);
}

TEST(HintSolver, TieGoesToTheLatestInsertion) {
    // Both first children score 202; the later one (tube 1 into tube 2) is expanded first,
    // which is why the first pour of the answer comes out of tube 1.
    const SolveResult result = HintSolver::Search(ParseLevel("12;21;;"));
    ASSERT_FALSE(result.path.empty());
    EXPECT_EQ(result.path.back(), (PourMove{1, 2, 1}));
}

// Hand-picked boards around the edges of the packed encodings.
TEST(HintSolver, AgreesWithReferenceOnOddBoards) {
    const std::vector<std::string> texts = {
        "12;21;;",
        "12;21",
        "",
        ";;",
        "1",
        "ab ; ba ;  ;",
        "0123456789abcdef;;fedcba9876543210;",                 // 16 colours: general encoding
        "11111111111111112;2;;",                               // capacity 17
        "1212121212121212;2121212121212121;----------------",  // 16 units in a word
        "x;y;xy;yx;--",                                        // codes outside the colour table
        "123;231;312;---|---",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        const Board board = ParseLevel(text);
        const SolveResult expected = reference::referenceSolve(board, 2000);
        EXPECT_EQ(packedSearch(board, 2000), expected);
        EXPECT_EQ(packedSearch(board, 2000, true), expected);
    }
}

// The plain key joins tube codes with ',', so when ',' is itself a unit two different states can
// share a key and the reference merges them. The packed search compares states exactly: renaming
// the unit changes nothing for it.
TEST(HintSolver, CommaUnitsDoNotMergeStates) {
    const std::string withComma =
        std::string("3|;,11;\377\377j\377\377-\033") + '\0' + "-1122;2210;w---";
    std::string renamed = withComma;
    std::replace(renamed.begin(), renamed.end(), ',', 'Z');
    const SolveResult packed = HintSolver::Search(ParseLevel(withComma), 36);
    EXPECT_EQ(packed, HintSolver::Search(ParseLevel(renamed), 36));
    EXPECT_EQ(packed, reference::referenceSolve(ParseLevel(renamed), 36));
    EXPECT_NE(packed.closed, reference::referenceSolve(ParseLevel(withComma), 36).closed);
}

// Seeded boards in the game's ranges. The budgets are mixed so that the reference, which is
// slow on purpose, keeps the suite quick; a few run the full default budget.
TEST(HintSolver, AgreesWithReferenceOnSeededBoards) {
    int solved = 0;
    int budgetAnswers = 0;
    int failures = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        const auto shape = reference::randomShape(seed);
        const std::string text = reference::randomLevel(seed, shape);
        SCOPED_TRACE(text);
        const int budget =
            seed % 50 == 0 ? HintSolver::kDefaultBudget : static_cast<int>(seed % 7) * 60 + 1;
        const Board board = ParseLevel(text);
        const SolveResult expected = reference::referenceSolve(board, budget);
        const SolveResult actual = HintSolver::Search(board, budget);
        ASSERT_EQ(actual, expected);
        if (seed % 10 == 0) {
            ASSERT_EQ(packedSearch(board, budget, true), expected);
        }
        (expected.success ? (expected.solved ? solved : budgetAnswers) : failures)++;
        if (expected.success) {
            replay(board, expected.path);
        }
    }
    // The sample must reach all three outcomes to mean anything.
    EXPECT_GT(solved, 0);
    EXPECT_GT(budgetAnswers, 0);
    RecordProperty("failures", failures);
}

}  // namespace
}  // namespace tt::core
