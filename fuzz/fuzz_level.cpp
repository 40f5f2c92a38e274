// Level text plus a move sequence: parse, load, pour/drain/undo at random, and check that units
// are conserved, that refused moves change nothing, that undo restores the board exactly, and
// that the packed solver agrees with the reference on the board reached.
//
// Input: the level text up to the first '\n', then three bytes per move (kind, from, to).

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "core/Board.h"
#include "core/HintSolver.h"
#include "core/LevelLoader.h"
#include "reference/ReferenceSolver.h"

namespace {

using tt::core::Board;

using tt::fuzz::require;

std::map<char, int> unitCounts(const Board& board) {
    std::map<char, int> counts;
    for (const auto& tube : board.tubes) {
        for (char unit : tube.units()) {
            ++counts[unit];
        }
    }
    return counts;
}

void checkPath(Board board, const tt::core::SolveResult& result) {
    for (auto it = result.path.rbegin(); it != result.path.rend(); ++it) {
        require(it->from >= 0 && it->from < board.size() && it->to >= 0 && it->to < board.size());
        require(board[it->from].Pour(board[it->to]) == it->count && it->count > 0);
    }
    if (result.solved) {
        require(tt::core::AllDone(board));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view text = input.substr(0, newline);
    const std::string_view moves =
        newline == std::string_view::npos ? std::string_view{} : input.substr(newline + 1);
    if (text.size() > 300) {
        return 0;
    }

    Board board = tt::core::ParseLevel(text);
    require(board.size() >= 1);
    const auto loaded = tt::core::LoadLevel("fuzz", text);
    if (loaded) {
        require(loaded.level->board == board);
        require(loaded.level->rows.size() <= 3);
    } else {
        require(!loaded.error.empty());
    }

    const auto units = unitCounts(board);
    struct Done {
        int from, to, count;
        Board before;
    };
    std::vector<Done> history;
    const int n = board.size();
    for (std::size_t k = 0; k + 2 < moves.size() && k < 3 * 64; k += 3) {
        const int kind = static_cast<std::uint8_t>(moves[k]) % 3;
        const int from = static_cast<std::uint8_t>(moves[k + 1]) % n;
        const int to = static_cast<std::uint8_t>(moves[k + 2]) % n;
        if (kind == 2) {
            if (!history.empty()) {
                const Done last = history.back();
                history.pop_back();
                board[last.to].TakeBack(board[last.from], last.count);
                require(board == last.before);
            }
            continue;
        }
        const Board before = board;
        const bool allowed =
            kind == 0 ? board[from].CanPour(board[to]) : board[from].CanDrain(board[to]);
        const int count = kind == 0 ? board[from].Pour(board[to]) : board[from].Drain(board[to]);
        require((count > 0) == allowed && count >= 0);
        if (count == 0) {
            require(board == before);
            continue;
        }
        require(board[to].count() <= std::max<int>(board.capacity, before[to].count()));
        require(unitCounts(board) == units);
        history.push_back({from, to, kind == 0 ? count : -count, before});
    }
    require(unitCounts(board) == units);
    require(tt::core::IsStuck(board) == (tt::core::CountLegalMoves(board) == 0));

    // Small budgets keep the plain reference quick; both must agree on every field. Not when a
    // unit is ',': the reference's joined key then merges states that differ, the packed search
    // does not.
    const int budget = 1 + static_cast<int>(size % 97);
    const auto packed = tt::core::HintSolver::Search(board, budget);
    if (units.count(',') == 0) {
        require(packed == tt::reference::referenceSolve(board, budget));
    }
    require(packed.closed <= budget);
    if (packed.success) {
        checkPath(board, packed);
    }
    return 0;
}
