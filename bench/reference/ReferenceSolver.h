#pragma once

#include "core/Board.h"
#include "core/HintSolver.h"

namespace tt::reference {

// The move search written the plain way: every node a deep copy of the board with a string key,
// the open set ordered by (score, newest insertion first), closed and open keys in sets.
// It is the yardstick the packed HintSolver is measured and checked against.
core::SolveResult referenceSolve(const core::Board& board,
                                 int budget = core::HintSolver::kDefaultBudget);

}  // namespace tt::reference
