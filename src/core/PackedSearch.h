#pragma once

#include "core/Board.h"
#include "core/HintSolver.h"

namespace tt::core {

// The search behind HintSolver, over packed states (one 64-bit word per tube).
// `forceInterned` makes it use the general tube encoding even when the board would fit the
// nibble one (tests compare both encodings).
SolveResult packedSearch(const Board& board, int budget, bool forceInterned = false);

}  // namespace tt::core
