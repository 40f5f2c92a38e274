#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Board.h"
#include "core/PourMove.h"
#include "core/SearchNode.h"
#include "core/SegmentComparer.h"

namespace tt::core {

// What one search ended with.
struct SolveResult {
    bool success = false;  // onSuccess would be called (a solved state, or the budget was reached)
    bool solved = false;   // the reported state is solved (false for a budget answer)
    // Backwards: element 0 is the last pour; the next move to play is path.back().
    std::vector<PourMove> path;
    int closed = 0;  // states expanded

    friend bool operator==(const SolveResult&, const SolveResult&) = default;
};

// Greedy best-first search over pours: the open state with the fewest colour runs is expanded
// next (latest inserted first on a tie), until a solved state, an empty open set (failure)
// or `budget` expanded states (success with the best open state).
// Runs to completion on the caller's thread; keeps a per-thread scratch area between calls.
class HintSolver {
public:
    static constexpr int kDefaultBudget = 10000;

    using SuccessCallback = std::function<void(const std::vector<PourMove>& path)>;
    using FailureCallback = std::function<void()>;

    // Calls exactly one of the callbacks (when present) before returning. On failure it also
    // writes the debug line "HandleFailure: count N " (N = expanded states).
    static void Solve(const Board& board, const SegmentComparer& comparer,
                      const SuccessCallback& onSuccess, const FailureCallback& onFailure,
                      int budget = kDefaultBudget);

    // The same search, returning its outcome instead of calling back (and writing no line).
    static SolveResult Search(const Board& board, int budget = kDefaultBudget);

    // Moves from `node` back up to `root`: the last pour first.
    static std::vector<PourMove> BuildPath(const SearchNode* root, const SearchNode* node);

    // Some node of the list has node's key.
    static bool HasKey(const std::vector<std::unique_ptr<SearchNode>>& nodes,
                       const SearchNode& node);
};

}  // namespace tt::core
