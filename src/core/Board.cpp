/*
 * Parses level text into a board and answers the rule questions about it. ParseLevel finds the
 * shared capacity before it builds any tube, because each tube receives it on construction. The
 * stuck test rests on the count of legal moves, which asks CanPour for every ordered pair of
 * different tubes.
 */
#include "core/Board.h"

#include <algorithm>

namespace tt::core {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Splits at every ';' and '|' alike, keeping empty pieces.
std::vector<std::string_view> splitTubes(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // Runs one step past the end so the last piece is stored too: "AB;C|" gives "AB", "C" and "",
    // and an empty text gives one empty piece.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ';' || text[i] == '|') {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

}  // namespace

int Board::AddEmptyTube() {
    // Growing the vector can move the tubes, so references to them may dangle afterwards; indices
    // stay valid.
    tubes.emplace_back(std::string_view{}, capacity);
    return size() - 1;
}

Board ParseLevel(std::string_view text) {
    const auto pieces = splitTubes(trim(text));
    Board board;
    // The capacity is 8-bit; a longer tube text keeps it at 255 rather than wrapping round.
    std::size_t longest = 0;
    for (auto piece : pieces) {
        longest = std::max(longest, piece.size());
    }
    board.capacity = static_cast<std::uint8_t>(std::min<std::size_t>(longest, 255));
    board.tubes.reserve(pieces.size());
    for (auto piece : pieces) {
        board.tubes.emplace_back(trim(piece), board.capacity);
    }
    return board;
}

// "A;B|C" counts separators as 1 and 0, then becomes 2 and 1. The sum equals the number of tubes
// ParseLevel makes from the same text.
std::vector<int> RowSizes(std::string_view text) {
    std::vector<int> rows(1, 0);
    for (char c : trim(text)) {
        if (c == '|') {
            rows.push_back(0);
        } else if (c == ';') {
            ++rows.back();
        }
    }
    for (auto& row : rows) {
        ++row;  // n separators inside a row part n + 1 tubes
    }
    return rows;
}

bool AllDone(const Board& board) {
    return std::all_of(board.tubes.begin(), board.tubes.end(),
                       [](const BeakerModel& t) { return t.isDone(); });
}

// Both directions count: two tubes of capacity 2 holding one A each give 2 moves.
std::int32_t CountLegalMoves(const Board& board) {
    std::int32_t moves = 0;
    for (int i = 0; i < board.size(); ++i) {
        for (int j = 0; j < board.size(); ++j) {
            if (i != j && board[i].CanPour(board[j])) {
                ++moves;
            }
        }
    }
    return moves;
}

bool IsStuck(const Board& board) {
    return CountLegalMoves(board) == 0;
}

}  // namespace tt::core
