#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BeakerModel.h"
#include "core/Board.h"
#include "core/PourMove.h"

namespace tt::core {

// One board state of the move search, with its own deep copy of the tubes. This is the plain
// node type (editor tools, the bench reference); HintSolver itself searches packed states.
class SearchNode {
public:
    // The root: copies the board.
    explicit SearchNode(const Board& board);
    // A child: copies the parent's tubes and applies `move` as a pour (move.count is filled in).
    SearchNode(const SearchNode& parent, PourMove move);

    // Recomputes isSolved, segmentScore and key from the tubes.
    void UpdateValue();

    // Children in order of source, then target; drops a child whose key equals this node's key
    // or a child already kept.
    std::vector<std::unique_ptr<SearchNode>> Expand() const;

    const SearchNode* parent = nullptr;  // not owned; the search owns every node
    std::optional<PourMove> move;
    Board tubes;
    bool isSolved = false;
    std::int32_t segmentScore = 0;
    // Tube codes sorted ascending and joined with ',': the same for any order of the tubes.
    std::string key;
};

// Per-tube share of a node's segmentScore: runs count 100 each once a tube holds two or more.
inline std::int32_t segmentWeight(int segmentCount) {
    return segmentCount <= 1 ? segmentCount : segmentCount * 100;
}

}  // namespace tt::core
