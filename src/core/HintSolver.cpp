/*
 * Adapts the packed search to callers: Solve turns its result into a callback, while Search hands
 * the result back as it is. BuildPath and HasKey work on SearchNode chains and lists and take no
 * part in that search.
 */
#include "core/HintSolver.h"

#include <algorithm>

#include "core/DebugLog.h"
#include "core/PackedSearch.h"

namespace tt::core {

void HintSolver::Solve(const Board& board,
                       const SegmentComparer& /*comparer: the packed search ranks the same way*/,
                       const SuccessCallback& onSuccess, const FailureCallback& onFailure,
                       int budget) {
    SolveResult result = Search(board, budget);
    if (result.success) {
        // A spent budget arrives here too, so the path may stop at an unsolved board, and it is
        // empty when the board was solved from the start.
        if (onSuccess) {
            onSuccess(result.path);
        }
        return;
    }
    debugLog("HandleFailure: count " + std::to_string(result.closed) + " ");
    if (onFailure) {
        onFailure();
    }
}

SolveResult HintSolver::Search(const Board& board, int budget) {
    return packedSearch(board, budget);
}

std::vector<PourMove> HintSolver::BuildPath(const SearchNode* root, const SearchNode* node) {
    std::vector<PourMove> path;
    // Stops before the root, so a move stored there is left out.
    for (const SearchNode* at = node; at != nullptr && at != root; at = at->parent) {
        if (at->move) {
            path.push_back(*at->move);
        }
    }
    return path;
}

bool HintSolver::HasKey(const std::vector<std::unique_ptr<SearchNode>>& nodes,
                        const SearchNode& node) {
    return std::any_of(nodes.begin(), nodes.end(),
                       [&](const auto& other) { return other->key == node.key; });
}

}  // namespace tt::core
