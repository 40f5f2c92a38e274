#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/Board.h"
#include "core/PourMove.h"

namespace tt::tools {

// Outcome of a complete search for the fewest pours that solve a board.
struct ShortestSolution {
    enum class Verdict { Solved, Unsolvable, TooLarge };
    Verdict verdict = Verdict::TooLarge;
    std::vector<core::PourMove> moves;  // in play order; moves.size() is the par
    std::size_t states = 0;             // distinct states stored by the search
};

// A* over pours (drains are a power-up, not part of a level's par) with the admissible
// heuristic "colour runs left minus colours": a pour removes at most one run, so the first
// solved state taken from the queue is reached by a shortest sequence. Boards of up to 15 colours
// and 16 units per tube; `stateLimit` bounds memory (TooLarge when it is reached).
ShortestSolution findShortestSolution(const core::Board& board, std::size_t stateLimit = 4'000'000);

}  // namespace tt::tools
