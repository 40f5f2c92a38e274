/*
 * Checks the editor's solver from the bottom up: board validation, the pour rule, state keys and
 * scores, the order of the open set, then whole searches and the step-by-step replay of a
 * solution. A search is advanced by calling Step() until its status is no longer Running, and only
 * then are its moves read. Solutions are checked by playing them on the starting board, not by
 * comparing them with fixed move lists, so another valid solution passes as well.
 */
#include <gtest/gtest.h>

#include "tools/editor/EditorSolver.h"
#include "tools/editor/SolutionReplay.h"

namespace tt::tools {
namespace {

using Tubes = std::vector<std::vector<int>>;

// One state per call, until the search reports some end; the loop body is empty because Step()
// does the work.
EditorSearch::Status runToEnd(EditorSearch& search) {
    while (search.Step(1) == EditorSearch::Status::Running) {
    }
    return search.status();
}

// Plays the moves with the solver's own pour rule; the board they lead to.
Tubes play(const Tubes& tubes, int capacity, const std::vector<ActionSort>& moves) {
    std::vector<Beaker> beakers;
    for (const auto& t : tubes) beakers.push_back({t, {}});
    for (const auto& move : moves) {
        auto& from = beakers[static_cast<std::size_t>(move.donnor)];
        auto& to = beakers[static_cast<std::size_t>(move.recipient)];
        // The pour itself happens inside this check, so taking the check out would leave the board
        // unmoved. It also proves that the recorded unit count is what the rule really moves.
        EXPECT_EQ(move.pouringCounter, from.PourInto(to, capacity));
    }
    Tubes out;
    for (const auto& b : beakers) out.push_back(b.Contents);
    return out;
}

TEST(EditorSolver, ValidationMessagesInOrder) {
    struct Case {
        Tubes tubes;
        int capacity;
        const char* message;
    };
    // Several boards break more than one rule, and the first broken one must be reported: a single
    // tube of one colour gets the message about beakers. The last two boards have five units of
    // each colour and three of each, where 4 are needed.
    const Case cases[] = {
        {{{1, 1}}, 2, "The number of beakers can't be lesser than 2."},
        {{{1, 1}, {1, 1}}, 2, "The number of colors can't be lesser than 2."},
        {{{1, 2, 3}, {3, 2, 1}}, 2, "The number of colors can't be gerater than the number of beakers."},
        {{{1, 1, 1, 2}, {2, 2, 2, 1}, {1, 2}}, 4, "All colors must appear 4 times."},
        {{{1, 1, 2}, {2, 2, 1}, {}}, 4, "All colors must appear 4 times."},
    };
    for (const auto& c : cases) {
        const auto message = ValidateBoard(c.tubes, c.capacity);
        ASSERT_TRUE(message.has_value()) << c.message;
        EXPECT_EQ(c.message, *message);
    }
    // Four units of each of two colours in four tubes at capacity 4: nothing to report.
    EXPECT_FALSE(ValidateBoard({{1, 2, 1, 2}, {2, 1, 2, 1}, {}, {}}, 4).has_value());
}

TEST(EditorSolver, PourRule) {
    struct Case {
        std::vector<int> source, target;
        int capacity;
        int moved;  // 0: refused
        std::vector<int> sourceAfter, targetAfter;
    };
    // The last element of a tube is its top. A refused pour returns 0 and must leave both tubes as
    // they were.
    const Case cases[] = {
        {{1, 1}, {}, 4, 0, {1, 1}, {}},           // one colour never goes into an empty tube
        {{1}, {}, 4, 0, {1}, {}},                 // nor does a single unit
        {{1, 2, 2}, {}, 4, 2, {1}, {2, 2}},       // the top run of a mixed tube does
        {{1, 2, 2}, {2, 2, 2}, 4, 1, {1, 2}, {2, 2, 2, 2}},  // as far as there is room
        {{1, 2}, {1}, 4, 0, {1, 2}, {1}},         // tops differ
        {{}, {1}, 4, 0, {}, {1}},
    };
    for (const auto& c : cases) {
        Beaker source{c.source, {}}, target{c.target, {}};
        EXPECT_EQ(c.moved, source.PourInto(target, c.capacity));
        EXPECT_EQ(c.sourceAfter, source.Contents);
        EXPECT_EQ(c.targetAfter, target.Contents);
    }
    // After pouring its top into an empty tube, [1] may not go into another empty one.
    Beaker mixed{{1, 2}, {}}, empty1, empty2;
    EXPECT_EQ(1, mixed.PourInto(empty1, 4));
    EXPECT_FALSE(mixed.CanPourInto(empty2, 4));
}

TEST(EditorSolver, KeysTellEmptySlotsFromTheFirstColour) {
    Beaker beaker{{1, 2}, {}};
    beaker.RefreshValue(4);
    // The key lists units from the top down, then a "-" for each free slot, so [1,2] at capacity 4
    // reads 2.1.-.-.
    EXPECT_EQ("2.1.-.-", beaker.Value);
    Beaker zeros{{0, 0}, {}};
    zeros.RefreshValue(4);
    EXPECT_EQ("0.0.-.-", zeros.Value);
    // [0] beside [] and [] beside [0]: the same board; [0,0] and [0] are not.
    const State a = State::From({{{0}, {}}, {{}, {}}}, 2);
    // The same two tubes in the other order: a state's key must not depend on where a tube stands,
    // or the search would visit equal boards again.
    const State b = State::From({{{}, {}}, {{0}, {}}}, 2);
    const State c = State::From({{{0, 0}, {}}, {{}, {}}}, 2);
    EXPECT_EQ(a.Value, b.Value);
    EXPECT_NE(a.Value, c.Value);
}

TEST(EditorSolver, Score) {
    struct Case {
        Tubes tubes;
        int capacity;
        std::int32_t score;
    };
    // In these boards a one-colour tube counts 10 for each unit, an empty one 5 and a mixed one
    // nothing: [1,1,1], [2,1,2], [2] gives 30 + 0 + 10. A finished board is expected to score the
    // fixed final value.
    const Case cases[] = {
        {{{1, 2}, {2, 1}, {}}, 2, 5},             // an empty tube adds 5
        {{{1, 2, 2}, {2}, {1}, {}}, 3, 10 + 10 + 5},
        {{{1, 1, 1}, {2, 1, 2}, {2}}, 3, 30 + 10},
        {{{1, 1}, {2, 2}, {}}, 2, EditorSearch::kFinalScore},
    };
    for (const auto& c : cases) {
        std::vector<Beaker> beakers;
        for (const auto& t : c.tubes) beakers.push_back({t, {}});
        EXPECT_EQ(c.score, State::From(beakers, c.capacity).Score);
    }
}

TEST(EditorSolver, TiesGoToTheLatestInserted) {
    std::set<StateComparer::Entry, StateComparer> open;
    // Each entry is a score, an insertion number and a state index. The number parts the two
    // entries with score 7, which a set would otherwise merge into one.
    open.insert({5, 0, 10});
    open.insert({7, 1, 11});
    open.insert({7, 2, 12});
    open.insert({3, 3, 13});
    EXPECT_EQ(4u, open.size());  // equal scores are distinct entries
    // The best entry is the last in the set: of the two with score 7, the later insertion, state
    // 12, comes first and state 11 follows.
    EXPECT_EQ(12, std::prev(open.end())->state);
    open.erase(std::prev(open.end()));
    EXPECT_EQ(11, std::prev(open.end())->state);
}

TEST(EditorSolver, AFinalBoardNeedsNoSearch) {
    EditorSearch search({{1, 1}, {2, 2}}, 2);
    // The status is already set by the constructor, and stepping afterwards must not change it.
    EXPECT_EQ(EditorSearch::Status::AlreadyFinal, search.status());
    EXPECT_EQ(EditorSearch::Status::AlreadyFinal, search.Step(5));
}

TEST(EditorSolver, SolvesBoardsOneStatePerStep) {
    const struct {
        Tubes tubes;
        int capacity;
    } cases[] = {
        {{{1, 2, 1, 2}, {2, 1, 2, 1}, {}, {}}, 4},
        {{{0, 1, 0}, {1, 0, 1}, {}}, 3},  // colour 0 and empty slots apart
        {{{3, 1, 2, 3}, {2, 3, 1, 2}, {1, 2, 3, 1}, {}, {}}, 4},
    };
    for (const auto& c : cases) {
        EditorSearch search(c.tubes, c.capacity);
        std::size_t lastProcessed = 0;
        while (search.Step(1) == EditorSearch::Status::Running) {
            // Checked only while the search is running; the step that ends it leaves the loop
            // before this line.
            EXPECT_EQ(lastProcessed + 1, search.processed());  // one state per step
            lastProcessed = search.processed();
        }
        ASSERT_EQ(EditorSearch::Status::Solved, search.status());
        ASSERT_FALSE(search.solution().empty());
        // The moves are played from the original tubes, so a solution with a wrong index or unit
        // count fails here even though the search calls itself solved.
        const Tubes end = play(c.tubes, c.capacity, search.solution());
        std::vector<Beaker> beakers;
        for (const auto& t : end) beakers.push_back({t, {}});
        EXPECT_TRUE(State::From(beakers, c.capacity).IsFinal);
    }
}

TEST(EditorSolver, NoSolutionIsReported) {
    // Full mixed tubes and no room: nothing can move.
    EditorSearch search({{1, 2}, {2, 1}}, 2);
    EXPECT_EQ(EditorSearch::Status::Failed, runToEnd(search));
    // Only the starting board was processed, as it has no successors.
    EXPECT_EQ(1u, search.processed());
}

TEST(EditorSolver, CancelStopsTheSearch) {
    EditorSearch search({{3, 1, 2, 3}, {2, 3, 1, 2}, {1, 2, 3, 1}, {}, {}}, 4);
    search.Step(2);
    search.Cancel();
    // The 100 further steps asked for must have no effect, so the count below stays at the two
    // states processed before the cancel.
    EXPECT_EQ(EditorSearch::Status::Cancelled, search.Step(100));
    EXPECT_EQ(2u, search.processed());
}

TEST(EditorSolver, AKeyAlreadyOpenIsNotAddedAgain) {
    // Two ways to the same board from the first state: the second is dropped.
    EditorSearch search({{1, 2}, {1, 2}, {}, {}}, 2);
    search.Step(1);
    // From [1,2],[1,2],[],[]: 0->2, 0->3, 1->2, 1->3 all give the same board as a set.
    EXPECT_EQ(1u, search.pending());
}

TEST(SolutionReplay, ForwardToTheEndAndBackRestoresTheStart) {
    const Tubes start = {{1, 2, 1, 2}, {2, 1, 2, 1}, {}, {}};
    EditorSearch search(start, 4);
    ASSERT_EQ(EditorSearch::Status::Solved, runToEnd(search));
    SolutionReplay replay;
    replay.Initialize(start, search.solution());
    const int last = replay.lastStep();
    // The text counts from 1 while steps count from 0, so the start shows as "1 / " and the last
    // step plus one.
    EXPECT_EQ("1 / " + std::to_string(last + 1), replay.StepText());
    EXPECT_FALSE(replay.previousShown());
    EXPECT_TRUE(replay.nextShown());
    const ActionSort first = search.solution().front();
    // Tubes are also named from 1 in the description: a pour from index 0 reads "Pour 1 into ...".
    EXPECT_EQ("Pour " + std::to_string(first.donnor + 1) + " into " +
                  std::to_string(first.recipient + 1),
              replay.StepDescription());
    while (replay.nextShown()) replay.OnNextButtonclicked();
    // The last position comes after the final move, so there is no pour left to describe.
    EXPECT_EQ(last, replay.currentStep());
    EXPECT_EQ("", replay.StepDescription());
    // The replay must reach the same board as the solver's own pour rule, tube by tube.
    EXPECT_EQ(play(start, 4, search.solution()), replay.tubes());
    while (replay.previousShown()) replay.OnPreviousButtonClicked();
    // Going back has to undo each pour exactly, including how many units it moved, or the start
    // would not come back.
    EXPECT_EQ(start, replay.tubes());
    EXPECT_EQ(0, replay.currentStep());
}

}  // namespace
}  // namespace tt::tools
