/*
 * Finds a shortest series of pours that solves a board, or proves there is none, by an A* search
 * over boards packed as one 64-bit word per tube. findShortestSolution numbers the colours, builds
 * the root words and the least run count, and hands them to AStar. There run pops the open state
 * with the lowest g + h, stops if it is solved and otherwise passes its useful pours to add, which
 * drops known states, improves open ones and queues new ones. States that differ only in tube
 * order count as one. Reaching the state limit is a separate verdict from unsolvable.
 */
#include "tools/level/ShortestSolution.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace tt::tools {

namespace {

// One tube as a word: unit k in nibble k as a colour id 1..15, 0 above the top.
using Word = std::uint64_t;

// The top unit's nibble is never 0, so rounding the bit width up to whole nibbles counts the
// units: 0x121 has 9 bits, and (9 + 3) / 4 = 3.
int countOf(Word w) {
    return (std::bit_width(w) + 3) / 4;
}
unsigned topOf(Word w, int count) {
    return count == 0 ? 0u : static_cast<unsigned>((w >> (4 * (count - 1))) & 15u);
}

// For 0x2213, which is 3, 1, 2, 2 from the bottom, this gives 3 runs, and topRunOf gives 2.
int runsOf(Word w) {
    int runs = 0;
    unsigned previous = 0;
    for (int k = 0; k < 16; ++k) {
        const unsigned unit = static_cast<unsigned>((w >> (4 * k)) & 15u);
        if (unit == 0) {
            break;
        }
        runs += unit != previous ? 1 : 0;
        previous = unit;
    }
    return runs;
}

int topRunOf(Word w, int count) {
    int run = 0;
    const unsigned top = topOf(w, count);
    for (int k = count - 1; k >= 0 && ((w >> (4 * k)) & 15u) == top; --k) {
        ++run;
    }
    return run;
}

std::uint64_t mix(Word w) {
    std::uint64_t z = w + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// How a state was reached; its tubes are in words_ under the same index. g counts the pours from
// the root, h estimates those left, and closed means the state was taken for expansion and its
// record is final.
struct Node {
    std::uint64_t hash;
    std::uint32_t parent;
    std::int16_t from, to;
    std::int32_t g;
    std::int32_t h;
    bool closed;
};

class AStar {
public:
    // `leastRuns`: the runs of a solved board (each colour fills as few tubes as it can).
    AStar(int tubes, int capacity, int leastRuns, std::size_t limit)
        : n_(tubes), capacity_(capacity), leastRuns_(leastRuns), limit_(limit) {}

    ShortestSolution run(const std::vector<Word>& root) {
        ShortestSolution result;
        add(root, kNoParent, -1, -1, 0);
        std::vector<Word> child(static_cast<std::size_t>(n_));
        while (true) {
            const std::uint32_t at = popBest();
            if (at == kNoParent) {
                result.verdict = ShortestSolution::Verdict::Unsolvable;
                break;
            }
            // words is read only before the first add, which may reallocate words_; the loops
            // below fetch row(at) anew for the same reason.
            const Word* words = row(at);
            if (solved(words)) {
                result.verdict = ShortestSolution::Verdict::Solved;
                for (std::uint32_t k = at; nodes_[k].parent != kNoParent; k = nodes_[k].parent) {
                    result.moves.push_back(core::PourMove{nodes_[k].from, nodes_[k].to, 0});
                }
                std::reverse(result.moves.begin(), result.moves.end());
                break;
            }
            // Checked after the solved test, so a solution popped at the limit still counts. The
            // check runs once per expansion, so one state's children can pass the limit.
            if (nodes_.size() >= limit_) {
                result.verdict = ShortestSolution::Verdict::TooLarge;
                break;
            }
            const int g = nodes_[at].g;
            // One empty tube is enough as a target: pouring into another gives the same board in a
            // different tube order.
            int firstEmpty = -1;
            for (int j = 0; j < n_; ++j) {
                if (words[j] == 0) {
                    firstEmpty = j;
                    break;
                }
            }
            for (int i = 0; i < n_; ++i) {
                const Word s = row(at)[i];
                const int sc = countOf(s);
                if (sc == 0) {
                    continue;
                }
                const unsigned top = topOf(s, sc);
                const int run = topRunOf(s, sc);
                for (int j = 0; j < n_; ++j) {
                    const Word t = row(at)[j];
                    const int tc = countOf(t);
                    if (j == i || tc >= capacity_ ||
                        (tc == 0 ? j != firstEmpty : topOf(t, tc) != top)) {
                        continue;
                    }
                    if (tc == 0 && run == sc) {
                        continue;  // a whole one-colour tube into an empty one changes nothing
                    }
                    const int moved = std::min(run, capacity_ - tc);
                    std::copy_n(row(at), n_, child.begin());
                    child[static_cast<std::size_t>(i)] = s & ((1ull << (4 * (sc - moved))) - 1);
                    // The quotient has a 1 in each moved nibble: 3 units of colour 5 give 0x111 *
                    // 5 = 0x555, then placed above the target's tc units. moved stays below 16,
                    // because a full one-colour tube going into an empty one was skipped above, so
                    // the shift stays below 64.
                    const Word units = static_cast<Word>(top) * (((1ull << (4 * moved)) - 1) / 15);
                    child[static_cast<std::size_t>(j)] = t | (units << (4 * tc));
                    add(child, at, i, j, g + 1);
                }
            }
        }
        result.states = nodes_.size();
        return result;
    }

private:
    static constexpr std::uint32_t kNoParent = 0xffffffffu;

    const Word* row(std::uint32_t node) const {
        return words_.data() + static_cast<std::size_t>(node) * static_cast<std::size_t>(n_);
    }

    bool solved(const Word* words) const {
        for (int k = 0; k < n_; ++k) {
            const int c = countOf(words[k]);
            // Empty tubes are fine, but a partly filled one is not, even in a single colour.
            if (c != 0 && (c < capacity_ || runsOf(words[k]) != 1)) {
                return false;
            }
        }
        return true;
    }

    int heuristic(const std::vector<Word>& words) const {
        int runs = 0;
        for (Word w : words) {
            runs += runsOf(w);
        }
        // A pour removes at most one run, when a whole top run joins its own colour elsewhere, so
        // the runs above the least possible never overestimate the pours left. h also falls by at
        // most 1 per pour, which is why add can ignore closed states.
        return std::max(0, runs - leastRuns_);
    }

    bool same(std::uint32_t node, const std::vector<Word>& words) {
        sortedA_.assign(row(node), row(node) + n_);
        sortedB_.assign(words.begin(), words.end());
        std::sort(sortedA_.begin(), sortedA_.end());
        std::sort(sortedB_.begin(), sortedB_.end());
        return sortedA_ == sortedB_;
    }

    void add(const std::vector<Word>& words, std::uint32_t parent, int from, int to, int g) {
        std::uint64_t hash = 0;
        for (Word w : words) {
            // A sum does not depend on tube order, so reordered boards hash alike, and same
            // confirms a match on sorted words.
            hash += mix(w);
        }
        // Growing at half full means the probe below always meets a free slot.
        if (slots_.empty() || nodes_.size() * 2 >= slots_.size()) {
            grow();
        }
        std::size_t at = hash & (slots_.size() - 1);
        for (; slots_[at] != 0; at = (at + 1) & (slots_.size() - 1)) {
            const std::uint32_t other = slots_[at] - 1;
            if (nodes_[other].hash == hash && same(other, words)) {
                if (nodes_[other].closed) {
                    return;
                }
                // Consistent heuristic: the first time a state is reached is by a shortest way
                // among those found so far; a shorter one later re-opens it.
                if (g >= nodes_[other].g) {
                    return;
                }
                nodes_[other].g = g;
                nodes_[other].parent = parent;
                nodes_[other].from = static_cast<std::int16_t>(from);
                nodes_[other].to = static_cast<std::int16_t>(to);
                // The stored tube order may differ from the new one, and from and to refer to the
                // new parent's order, so the words are replaced along with them. An open state has
                // no children yet whose moves this could upset.
                std::copy(words.begin(), words.end(),
                          words_.begin() + static_cast<std::ptrdiff_t>(other) * n_);
                push(other, g + nodes_[other].h);
                return;
            }
        }
        const auto index = static_cast<std::uint32_t>(nodes_.size());
        const int h = heuristic(words);
        nodes_.push_back(Node{hash, parent, static_cast<std::int16_t>(from),
                              static_cast<std::int16_t>(to), g, h, false});
        words_.insert(words_.end(), words.begin(), words.end());
        slots_[at] = index + 1;
        push(index, g + h);
    }

    void grow() {
        std::vector<std::uint32_t> old(slots_.empty() ? 1024 : slots_.size() * 2, 0);
        old.swap(slots_);
        // Rebuilt from the hashes in nodes_, whose states are already distinct, so no boards are
        // compared. A slot holds index + 1, as 0 means free. Doubling from 1024 keeps the size a
        // power of two, which the mask needs.
        for (std::uint32_t k = 0; k < nodes_.size(); ++k) {
            std::size_t at = nodes_[k].hash & (slots_.size() - 1);
            while (slots_[at] != 0) {
                at = (at + 1) & (slots_.size() - 1);
            }
            slots_[at] = k + 1;
        }
    }

    // Lowest f first; among equal f the newest first (it tends to be the deepest).
    void push(std::uint32_t node, int f) {
        if (static_cast<std::size_t>(f) >= buckets_.size()) {
            buckets_.resize(static_cast<std::size_t>(f) + 1);
        }
        buckets_[static_cast<std::size_t>(f)].push_back(node);
        lowest_ = std::min(lowest_, static_cast<std::size_t>(f));
    }

    // Entries left behind when a state was reached again more cheaply are skipped.
    std::uint32_t popBest() {
        for (; lowest_ < buckets_.size(); ++lowest_) {
            auto& bucket = buckets_[lowest_];
            while (!bucket.empty()) {
                const std::uint32_t node = bucket.back();
                bucket.pop_back();
                Node& record = nodes_[node];
                if (!record.closed && static_cast<std::size_t>(record.g + record.h) == lowest_) {
                    record.closed = true;
                    return node;
                }
            }
        }
        return kNoParent;
    }

    int n_;
    int capacity_;
    int leastRuns_;
    std::size_t limit_;
    std::vector<Node> nodes_;
    std::vector<Word> words_;
    std::vector<std::uint32_t> slots_;
    std::vector<std::vector<std::uint32_t>> buckets_;
    std::size_t lowest_ = 0;
    std::vector<Word> sortedA_, sortedB_;
};

}  // namespace

ShortestSolution findShortestSolution(const core::Board& board, std::size_t stateLimit) {
    std::array<unsigned, 256> idOf{};
    unsigned colours = 0;
    std::vector<Word> root;
    for (const auto& tube : board.tubes) {
        Word w = 0;
        int k = 0;
        for (char unit : tube.units()) {
            auto& id = idOf[static_cast<unsigned char>(unit)];
            // Ids start at 1 in order of first appearance, as 0 marks both an unseen colour and an
            // empty nibble.
            if (id == 0) {
                id = ++colours;
            }
            w |= static_cast<Word>(id) << (4 * k++);
        }
        root.push_back(w);
        if (k > 16) {
            return {};
        }
    }
    // A nibble holds 15 ids beside 0. Refusing a capacity of 0 also protects the division below.
    if (colours > 15 || board.capacity > 16 || board.tubes.empty() || board.capacity == 0) {
        return {};
    }
    std::array<int, 16> unitsOf{};
    for (Word w : root) {
        for (int k = 0; k < countOf(w); ++k) {
            ++unitsOf[(w >> (4 * k)) & 15u];
        }
    }
    int leastRuns = 0;
    for (int c = 1; c < 16; ++c) {
        // Rounds up: 8 units at capacity 4 need (8 + 3) / 4 = 2 tubes, and an absent colour needs
        // 0.
        leastRuns += (unitsOf[static_cast<std::size_t>(c)] + board.capacity - 1) / board.capacity;
    }
    AStar search(board.size(), board.capacity, leastRuns, stateLimit);
    return search.run(root);
}

}  // namespace tt::tools
