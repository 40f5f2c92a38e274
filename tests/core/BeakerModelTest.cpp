/*
 * Checks the rules of tubes and boards with tables of short texts, where each character is a unit,
 * '-' is a gap and the last unit is the top. Level texts are parsed into boards first; then single
 * tubes are measured, poured, drained and put back, and at the end whole boards are asked whether
 * they are solved or stuck. Pours and drains change both tubes, so each case builds its own pair.
 */
#include "core/BeakerModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Board.h"

namespace tt::core {
namespace {

std::vector<std::string> codes(const Board& board) {
    std::vector<std::string> out;
    for (const auto& tube : board.tubes) {
        out.push_back(tube.code());
    }
    return out;
}

// What one level text must give: the longest piece as capacity, the tube codes without gaps, and
// the number of tubes in each row.
struct ParseCase {
    const char* text;
    int capacity;
    std::vector<std::string> tubes;
    std::vector<int> rows;
};

TEST(ParseLevel, SplitsTubesAndMeasuresCapacity) {
    // ';' ends a tube and '|' ends a tube and its row, so "1|2;3|" has rows of 1, 2 and 1, the
    // last being an empty tube. Blanks around the whole text are dropped before measuring, but
    // blanks inside it count: "ab " makes the capacity 3.
    const std::vector<ParseCase> cases = {
        {"1122;2211;----", 4, {"1122", "2211", ""}, {3}},
        {"12;21;", 2, {"12", "21", ""}, {3}},
        {"ab|cd", 2, {"ab", "cd"}, {1, 1}},
        {"ab ; cd", 3, {"ab", "cd"}, {2}},  // untrimmed pieces count
        {"  12--;1;2  \n", 4, {"12", "1", "2"}, {3}},
        {"12;;21", 2, {"12", "", "21"}, {3}},
        {"1|2;3|", 1, {"1", "2", "3", ""}, {1, 2, 1}},
        {"", 0, {""}, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Board board = ParseLevel(c.text);
        EXPECT_EQ(board.capacity, c.capacity);
        EXPECT_EQ(codes(board), c.tubes);
        EXPECT_EQ(RowSizes(c.text), c.rows);
        for (const auto& tube : board.tubes) {
            EXPECT_EQ(tube.capacity(), board.capacity);
        }
    }
}

TEST(ParseLevel, CapacityStopsAt255) {
    // A tube takes its capacity as std::uint8_t, where 300 would wrap to 44; parsing stops at 255
    // instead.
    const Board board = ParseLevel(std::string(300, '-') + ";" + std::string(20, '1'));
    EXPECT_EQ(board.capacity, 255);
    EXPECT_FALSE(board[1].isFull());
}

TEST(ParseLevel, BoardsKeepTheirOwnCapacity) {
    Board four = ParseLevel("1122;2211;----");
    const Board two = ParseLevel("12;21;");
    EXPECT_EQ(four[0].Pour(four[2]), 2);  // room for 2 on capacity 4, whatever was parsed later
    EXPECT_EQ(two.capacity, 2);
    // The call returns the new tube's index, and the tube takes this board's capacity of 4, not
    // the 2 parsed last.
    const int added = four.AddEmptyTube();
    EXPECT_EQ(four[added].capacity(), 4);
    EXPECT_TRUE(four[added].isEmpty());
}

// A tube is done when it is empty, or full and of one colour; "1" has one colour but is not done
// at capacity 4.
struct DerivedCase {
    const char* text;
    int capacity;
    int topRun, bottomRun, segments;
    bool full, empty, single, done;
};

TEST(BeakerModel, DerivedFields) {
    // Segments count runs, not colours: "1221" has 3. Gaps vanish before runs are measured, so
    // "1-2-2" is 122 with a top run of 2.
    const std::vector<DerivedCase> cases = {
        {"1112", 4, 1, 3, 2, true, false, false, false},
        {"", 4, 0, 0, 0, false, true, true, true},
        {"----", 4, 0, 0, 0, false, true, true, true},
        {"1", 4, 1, 1, 1, false, false, true, false},
        {"1111", 4, 4, 4, 1, true, false, true, true},
        {"1221", 4, 1, 1, 3, true, false, false, false},
        {"1-2-2", 5, 2, 1, 2, false, false, false, false},
        {"111", 2, 3, 3, 1, true, false, true, true},  // over capacity still counts as full
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const BeakerModel tube(c.text, static_cast<std::uint8_t>(c.capacity));
        EXPECT_EQ(tube.topRun(), c.topRun);
        EXPECT_EQ(tube.bottomRun(), c.bottomRun);
        EXPECT_EQ(tube.segmentCount(), c.segments);
        EXPECT_EQ(tube.isFull(), c.full);
        EXPECT_EQ(tube.isEmpty(), c.empty);
        EXPECT_EQ(tube.isSingleColor(), c.single);
        EXPECT_EQ(tube.isDone(), c.done);
    }
}

enum class Kind { Pour, Drain };

struct MoveCase {
    Kind kind;
    const char* source;
    const char* target;
    bool allowed;
    int moved;
    const char* sourceAfter;
    const char* targetAfter;
};

TEST(BeakerModel, PourAndDrainRules) {
    // Pour moves the source's top run, Drain its bottom run, both onto the target's top. The
    // target must be empty or show the same colour there, and room limits the count: draining 1112
    // into 11 moves 2 of the three 1s and leaves 12.
    const std::vector<MoveCase> cases = {
        {Kind::Pour, "1222", "2", true, 3, "1", "2222"},
        {Kind::Pour, "1222", "122", true, 1, "122", "1222"},
        {Kind::Pour, "1222", "1", false, 0, "1222", "1"},
        {Kind::Drain, "1222", "1", true, 1, "222", "11"},
        {Kind::Pour, "22", "", true, 2, "", "22"},
        {Kind::Pour, "", "1", false, 0, "", "1"},
        {Kind::Pour, "12", "1111", false, 0, "12", "1111"},
        {Kind::Pour, "1122", "", true, 2, "11", "22"},
        {Kind::Drain, "1122", "", true, 2, "22", "11"},
        {Kind::Drain, "1122", "2", false, 0, "1122", "2"},
        {Kind::Drain, "", "", false, 0, "", ""},
        {Kind::Drain, "1112", "11", true, 2, "12", "1111"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind == Kind::Pour ? "pour " : "drain ") + c.source + " -> " +
                     c.target);
        BeakerModel source(c.source, 4);
        BeakerModel target(c.target, 4);
        if (c.kind == Kind::Pour) {
            // Asked before the move, because Pour changes both tubes and the answer with them.
            EXPECT_EQ(source.CanPour(target), c.allowed);
            EXPECT_EQ(source.Pour(target), c.moved);
        } else {
            EXPECT_EQ(source.CanDrain(target), c.allowed);
            EXPECT_EQ(source.Drain(target), c.moved);
        }
        EXPECT_EQ(source.code(), c.sourceAfter);
        EXPECT_EQ(target.code(), c.targetAfter);
        // Take-back restores both tubes exactly.
        target.TakeBack(source, c.kind == Kind::Pour ? c.moved : -c.moved);
        // The sign passed to TakeBack picks the end: a positive count returns to the source's top,
        // a negative one to its bottom.
        EXPECT_EQ(source.code(), c.source);
        EXPECT_EQ(target.code(), BeakerModel(c.target, 4).code());
    }
}

TEST(BeakerModel, NeverMovesIntoItself) {
    // Has room for one more and its top matches itself, so only the check for the same tube
    // refuses the move.
    BeakerModel tube("122", 4);
    EXPECT_FALSE(tube.CanPour(tube));
    EXPECT_FALSE(tube.CanDrain(tube));
    EXPECT_EQ(tube.Pour(tube), 0);
    EXPECT_EQ(tube.Drain(tube), 0);
    EXPECT_EQ(tube.code(), "122");
}

TEST(BeakerModel, TakeBackNeverTakesMoreThanItHolds) {
    BeakerModel received("2", 4);
    BeakerModel giver("1", 4);
    // Asked for 5 but holding 1, it gives back 1; once empty, the later call with -3 changes
    // nothing.
    received.TakeBack(giver, 5);
    EXPECT_EQ(giver.code(), "12");
    EXPECT_TRUE(received.isEmpty());
    received.TakeBack(giver, -3);
    EXPECT_EQ(giver.code(), "12");
}

TEST(BeakerModel, EmptyTubeTopIsNul) {
    const BeakerModel tube("", 4);
    EXPECT_EQ(tube.Top(), '\0');
    EXPECT_EQ(tube.Bottom(), '\0');
}

struct BoardCase {
    const char* text;
    bool solved;
    int legalMoves;
};

TEST(BoardQueries, SolvedStuckAndLegalMoves) {
    // Moves are counted per pair of tubes, so "12;21;;" has 4: each of two tubes into each of two
    // empties.
    const std::vector<BoardCase> cases = {
        {"1111;----", true, 1},  // the one legal pour is whole tube into empty
        {"1111;2222", true, 0},       {"12;21", false, 0},
        {"12;21;;", false, 4},        {"1222;1---", false, 0},  // only a drain would move
        {"1122;2211;----", false, 2}, {"11;1-", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Board board = ParseLevel(c.text);
        EXPECT_EQ(AllDone(board), c.solved);
        EXPECT_EQ(CountLegalMoves(board), c.legalMoves);
        // Stuck means no legal pour and says nothing about winning: "1111;2222" is solved and
        // stuck at once, so AllDone is needed to tell the two apart.
        EXPECT_EQ(IsStuck(board), c.legalMoves == 0);
    }
}

}  // namespace
}  // namespace tt::core
