/*
 * Runs a best-first search that repeatedly takes the lowest-scored open node, expands it and files
 * it as closed. Each node has one owner, which passes from the open map to the closed list. Closed
 * nodes stay alive until the return because the path is built from raw node pointers.
 */
#include "reference/ReferenceSolver.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/SearchNode.h"

namespace tt::reference {

using core::SearchNode;

core::SolveResult referenceSolve(const core::Board& board, int budget) {
    core::SolveResult result;
    auto rootOwner = std::make_unique<SearchNode>(board);
    const SearchNode* root = rootOwner.get();

    // Ranked by lower score first, then by the later insertion.
    std::map<std::pair<std::int32_t, std::int64_t>, std::unique_ptr<SearchNode>> open;
    std::set<std::string> openKeys;
    std::vector<std::unique_ptr<SearchNode>> closed;
    std::set<std::string> closedKeys;
    std::int64_t sequence = 0;

    openKeys.insert(rootOwner->key);
    // The negated counter makes newer entries sort first on equal scores: keys run 0, -1, -2. It
    // also keeps every map key distinct, so emplace never drops a node.
    open.emplace(std::make_pair(rootOwner->segmentScore, -sequence++), std::move(rootOwner));

    while (true) {
        if (open.empty()) {
            result.success = false;
            result.closed = static_cast<int>(closed.size());
            return result;
        }
        auto bestIt = open.begin();
        const SearchNode* best = bestIt->second.get();
        // Running out of budget still counts as success: the path then leads to the best open
        // node, with solved false.
        if (best->isSolved || static_cast<int>(closed.size()) >= budget) {
            result.success = true;
            result.solved = best->isSolved;
            result.path = core::HintSolver::BuildPath(root, best);
            result.closed = static_cast<int>(closed.size());
            return result;
        }
        // Ownership must leave the map before the erase, which would otherwise destroy the node
        // about to be expanded.
        std::unique_ptr<SearchNode> owned = std::move(bestIt->second);
        open.erase(bestIt);
        openKeys.erase(owned->key);
        for (auto& child : owned->Expand()) {
            if (closedKeys.count(child->key) != 0 || openKeys.count(child->key) != 0) {
                continue;
            }
            openKeys.insert(child->key);
            const std::int32_t score = child->segmentScore;
            open.emplace(std::make_pair(score, -sequence++), std::move(child));
        }
        closedKeys.insert(owned->key);
        closed.push_back(std::move(owned));
    }
}

}  // namespace tt::reference
