/*
 * Builds a tree of board states for a move search. Each constructor settles its tubes first, then
 * derives score, solved flag and key from them; Expand tries the ordered tube pairs and builds a
 * child per legal pour. Children point back to the node that expanded them, so it must stay alive
 * and in place while they are used.
 */
#include "core/SearchNode.h"

#include <algorithm>

namespace tt::core {

SearchNode::SearchNode(const Board& board) : tubes(board) {
    UpdateValue();
}

SearchNode::SearchNode(const SearchNode& parentNode, PourMove pour)
    : parent(&parentNode), tubes(parentNode.tubes) {
    // Pours within this node's own copy; the parent's board stays as it was.
    pour.count = tubes[pour.from].Pour(tubes[pour.to]);
    move = pour;
    UpdateValue();
}

void SearchNode::UpdateValue() {
    isSolved = AllDone(tubes);
    segmentScore = 0;
    std::vector<std::string> codes;
    codes.reserve(tubes.tubes.size());
    for (const auto& tube : tubes.tubes) {
        // Run counts 1, 3 and 0 add 1 + 300 + 0 = 301.
        segmentScore += segmentWeight(tube.segmentCount());
        codes.push_back(tube.code());
    }
    std::sort(codes.begin(), codes.end());
    key.clear();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (i > 0) {
            // Without a separator, codes "a","bc" and "ab","c" would both give "abc".
            key += ',';
        }
        key += codes[i];
    }
}

std::vector<std::unique_ptr<SearchNode>> SearchNode::Expand() const {
    std::vector<std::unique_ptr<SearchNode>> children;
    for (int i = 0; i < tubes.size(); ++i) {
        for (int j = 0; j < tubes.size(); ++j) {
            if (j == i || !tubes[i].CanPour(tubes[j])) {
                continue;
            }
            auto child = std::make_unique<SearchNode>(*this, PourMove{i, j, 0});
            // Only this node and its kept children are compared, so a state reached elsewhere in
            // the tree can come back.
            const bool repeated =
                child->key == key ||
                std::any_of(children.begin(), children.end(),
                            [&](const auto& kept) { return kept->key == child->key; });
            if (!repeated) {
                children.push_back(std::move(child));
            }
        }
    }
    return children;
}

}  // namespace tt::core
