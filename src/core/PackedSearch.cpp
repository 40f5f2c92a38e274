#include "core/PackedSearch.h"

#include "core/SearchNode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

// The hint solver runs after every pour inside one frame, so states are packed: a tube is one
// 64-bit word, a board is a row of words in one arena, the state hash is the sum of the tube
// words' hashes (the same for any order of the tubes, and updated from the two tubes a pour
// changes), and repeated states are found in a flat hash table. On a hash match the two states
// are compared exactly, as multisets of tube words, so a collision can never merge two states.

namespace tt::core {

namespace {

struct TubeInfo {
    int count = 0;
    std::uint32_t top = 0;  // colour id of the top unit, 0 for an empty tube
    int topRun = 0;
    int segments = 0;
    bool done = true;
};

std::uint64_t mixWord(std::uint64_t word) {
    std::uint64_t z = word + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Tubes of up to 16 units over at most 15 colours: unit k sits in nibble k as a colour id 1..15,
// so the word is the tube's content itself and 0 is the empty tube.
class NibbleCodec {
public:
    static constexpr int kMaxUnits = 16;
    static constexpr int kMaxColours = 15;

    explicit NibbleCodec(int capacity) : capacity_(capacity) {}

    std::uint64_t encode(const std::vector<std::uint32_t>& ids) const {
        std::uint64_t word = 0;
        for (std::size_t k = 0; k < ids.size(); ++k) {
            word |= static_cast<std::uint64_t>(ids[k]) << (4 * k);
        }
        return word;
    }

    TubeInfo info(std::uint64_t word) const {
        TubeInfo t;
        if (word == 0) {
            t.done = true;
            return t;
        }
        t.count = (std::bit_width(word) + 3) / 4;
        t.top = static_cast<std::uint32_t>((word >> (4 * (t.count - 1))) & 15u);
        // Nibble k of `differs` is set when unit k differs from unit k + 1 (k < count - 1).
        std::uint64_t d = word ^ (word >> 4);
        d = (d | (d >> 1) | (d >> 2) | (d >> 3)) & 0x1111111111111111ull & lowBits(4 * (t.count - 1));
        t.segments = std::popcount(d) + 1;
        t.topRun = d == 0 ? t.count : t.count - 1 - (std::bit_width(d) - 1) / 4;
        t.done = t.count >= capacity_ && t.segments == 1;
        return t;
    }

    // Moves `moved` units of colour `colour` from the top of source to the top of target.
    void pour(std::uint64_t source, std::uint64_t target, const TubeInfo& s, const TubeInfo& t, int moved,
              std::uint64_t& newSource, std::uint64_t& newTarget) {
        newSource = source & lowBits(4 * (s.count - moved));
        newTarget = target | ((static_cast<std::uint64_t>(s.top) * (lowBits(4 * moved) / 15)) << (4 * t.count));
    }

private:
    static std::uint64_t lowBits(int bits) { return bits >= 64 ? ~0ull : (1ull << bits) - 1; }

    int capacity_;
};

// Any board: a tube word is the id of its content in a table built during the search.
class InternedCodec {
public:
    explicit InternedCodec(int capacity) : capacity_(capacity) {}

    std::uint64_t encode(const std::vector<std::uint32_t>& ids) { return intern(std::u32string(ids.begin(), ids.end())); }

    TubeInfo info(std::uint64_t word) const { return infos_[static_cast<std::size_t>(word)]; }

    void pour(std::uint64_t source, std::uint64_t target, const TubeInfo& s, const TubeInfo& /*t*/, int moved,
              std::uint64_t& newSource, std::uint64_t& newTarget) {
        const std::uint64_t memoKey = (source << 32) | target;
        if (auto it = memo_.find(memoKey); it != memo_.end()) {
            newSource = it->second.first;
            newTarget = it->second.second;
            return;
        }
        std::u32string from = contents_[static_cast<std::size_t>(source)];
        std::u32string to = contents_[static_cast<std::size_t>(target)];
        from.resize(from.size() - static_cast<std::size_t>(moved));
        to.append(static_cast<std::size_t>(moved), static_cast<char32_t>(s.top));
        newSource = intern(from);
        newTarget = intern(to);
        memo_.emplace(memoKey, std::make_pair(newSource, newTarget));
    }

private:
    std::uint64_t intern(const std::u32string& content) {
        auto [it, added] = ids_.emplace(content, static_cast<std::uint32_t>(contents_.size()));
        if (added) {
            contents_.push_back(content);
            TubeInfo t;
            t.count = static_cast<int>(content.size());
            if (t.count > 0) {
                t.top = content.back();
                t.segments = 1;
                for (std::size_t k = 1; k < content.size(); ++k) {
                    t.segments += content[k] != content[k - 1] ? 1 : 0;
                }
                t.topRun = 1;
                for (std::size_t k = content.size() - 1; k > 0 && content[k - 1] == content[k]; --k) {
                    ++t.topRun;
                }
            }
            t.done = t.count == 0 || (t.count >= capacity_ && t.segments == 1);
            infos_.push_back(t);
        }
        return it->second;
    }

    int capacity_;
    std::unordered_map<std::u32string, std::uint32_t> ids_;
    std::vector<std::u32string> contents_;
    std::vector<TubeInfo> infos_;
    std::unordered_map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>> memo_;
};

struct NodeRecord {
    std::uint64_t hash = 0;
    std::uint32_t parent = 0;
    std::int32_t from = -1;
    std::int32_t to = -1;
    std::int32_t count = 0;
    std::int32_t score = 0;
    std::int32_t notDone = 0;  // tubes not done; 0 means solved
};

// Scratch kept per thread between searches so a search allocates nothing once warm.
struct Workspace {
    std::vector<NodeRecord> nodes;
    std::vector<std::uint64_t> words;  // nodes.size() * tubeCount
    std::vector<std::uint64_t> heap;   // (score << 32) | (0xffffffff - node): smallest is best
    std::vector<std::uint64_t> slots;  // (hash >> 32 << 32) | (node + 1); 0 is free
    std::uint64_t slotMask = 0;
    std::vector<std::uint64_t> parentWords, candidate, sortedA, sortedB;
    std::vector<TubeInfo> infos;
    std::vector<std::uint64_t> topMask;
    std::vector<int> targets;
};

Workspace& workspace() {
    thread_local Workspace space;
    return space;
}

std::uint64_t heapKey(std::int32_t score, std::uint32_t node) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(score)) << 32) | (0xffffffffu - node);
}

std::uint32_t heapNode(std::uint64_t key) { return 0xffffffffu - static_cast<std::uint32_t>(key); }

template <class Codec>
class Search {
public:
    Search(Workspace& ws, Codec& codec, int tubeCount, int capacity)
        : ws_(ws), codec_(codec), n_(tubeCount), capacity_(capacity) {}

    SolveResult run(const std::vector<std::uint64_t>& rootWords, int budget) {
        ws_.nodes.clear();
        ws_.words.clear();
        ws_.heap.clear();
        resetSlots(1u << 12);
        ws_.parentWords.resize(static_cast<std::size_t>(n_));
        ws_.candidate.resize(static_cast<std::size_t>(n_));
        ws_.sortedA.resize(static_cast<std::size_t>(n_));
        ws_.sortedB.resize(static_cast<std::size_t>(n_));
        ws_.infos.resize(static_cast<std::size_t>(n_));
        ws_.targets.reserve(static_cast<std::size_t>(n_));

        NodeRecord root;
        for (auto word : rootWords) {
            const TubeInfo t = codec_.info(word);
            root.hash += mixWord(word);
            root.score += segmentWeight(t.segments);
            root.notDone += t.done ? 0 : 1;
        }
        ws_.nodes.push_back(root);
        ws_.words.insert(ws_.words.end(), rootWords.begin(), rootWords.end());
        insertSlot(root.hash, 0);
        pushHeap(heapKey(root.score, 0));

        SolveResult result;
        while (true) {
            if (ws_.heap.empty()) {
                result.success = false;
                return result;
            }
            const std::uint32_t best = heapNode(ws_.heap.front());
            if (ws_.nodes[best].notDone == 0 || result.closed >= budget) {
                result.success = true;
                result.solved = ws_.nodes[best].notDone == 0;
                for (std::uint32_t at = best; at != 0; at = ws_.nodes[at].parent) {
                    const NodeRecord& node = ws_.nodes[at];
                    result.path.push_back(PourMove{node.from, node.to, node.count});
                }
                return result;
            }
            popHeap();
            expand(best);
            ++result.closed;
        }
    }

private:
    void expand(std::uint32_t parent) {
        const NodeRecord parentRecord = ws_.nodes[parent];
        std::uint64_t* words = ws_.parentWords.data();
        std::copy_n(ws_.words.begin() + static_cast<std::ptrdiff_t>(parent) * n_, n_, words);
        TubeInfo* infos = ws_.infos.data();
        int firstEmpty = -1;
        for (int j = 0; j < n_; ++j) {
            infos[j] = codec_.info(words[j]);
            if (infos[j].count == 0 && firstEmpty < 0 && infos[j].count < capacity_) {
                firstEmpty = j;
            }
        }
        const bool useMasks = n_ <= 64;
        if (useMasks) {
            for (int j = 0; j < n_; ++j) {
                if (infos[j].count > 0 && infos[j].count < capacity_) {
                    maskFor(infos[j].top) |= 1ull << j;
                }
            }
        }
        for (int i = 0; i < n_; ++i) {
            const TubeInfo& s = infos[i];
            if (s.count == 0) {
                continue;
            }
            // Every empty tube gives the same state, so only the first one is tried: the later
            // ones would be dropped as repeats of it.
            ws_.targets.clear();
            if (useMasks) {
                std::uint64_t m = maskFor(s.top) & ~(1ull << i);
                if (firstEmpty >= 0) {
                    m |= 1ull << firstEmpty;
                }
                while (m != 0) {
                    ws_.targets.push_back(std::countr_zero(m));
                    m &= m - 1;
                }
            } else {
                for (int j = 0; j < n_; ++j) {
                    if (j != i && infos[j].count < capacity_ &&
                        (infos[j].count == 0 ? j == firstEmpty : infos[j].top == s.top)) {
                        ws_.targets.push_back(j);
                    }
                }
            }
            for (int j : ws_.targets) {
                tryChild(parent, parentRecord, words, infos, i, j);
            }
        }
        if (useMasks) {
            for (int j = 0; j < n_; ++j) {
                if (infos[j].count > 0) {
                    maskFor(infos[j].top) = 0;
                }
            }
        }
    }

    void tryChild(std::uint32_t parent, const NodeRecord& parentRecord, const std::uint64_t* words, const TubeInfo* infos,
                  int i, int j) {
        const TubeInfo& s = infos[i];
        const TubeInfo& t = infos[j];
        const int moved = std::min(s.topRun, capacity_ - t.count);
        std::uint64_t newSource = 0;
        std::uint64_t newTarget = 0;
        codec_.pour(words[i], words[j], s, t, moved, newSource, newTarget);
        const std::uint64_t hash =
            parentRecord.hash - mixWord(words[i]) - mixWord(words[j]) + mixWord(newSource) + mixWord(newTarget);
        if (contains(hash, words, i, j, newSource, newTarget)) {
            return;
        }
        const TubeInfo ns = codec_.info(newSource);
        const TubeInfo nt = codec_.info(newTarget);
        NodeRecord child;
        child.hash = hash;
        child.parent = parent;
        child.from = i;
        child.to = j;
        child.count = moved;
        child.score = parentRecord.score - segmentWeight(s.segments) - segmentWeight(t.segments) +
                      segmentWeight(ns.segments) + segmentWeight(nt.segments);
        child.notDone = parentRecord.notDone - (s.done ? 0 : 1) - (t.done ? 0 : 1) + (ns.done ? 0 : 1) + (nt.done ? 0 : 1);
        const auto index = static_cast<std::uint32_t>(ws_.nodes.size());
        ws_.nodes.push_back(child);
        const std::size_t base = ws_.words.size();
        ws_.words.insert(ws_.words.end(), words, words + n_);
        ws_.words[base + static_cast<std::size_t>(i)] = newSource;
        ws_.words[base + static_cast<std::size_t>(j)] = newTarget;
        insertSlot(hash, index);
        pushHeap(heapKey(child.score, index));
    }

    std::uint64_t& maskFor(std::uint32_t colour) {
        if (colour >= ws_.topMask.size()) {
            ws_.topMask.resize(colour + 1, 0);
        }
        return ws_.topMask[colour];
    }

    // Is the parent's state with tubes i and j replaced already known?
    bool contains(std::uint64_t hash, const std::uint64_t* words, int i, int j, std::uint64_t newSource,
                  std::uint64_t newTarget) {
        const std::uint64_t tag = hash >> 32;
        for (std::uint64_t at = hash & ws_.slotMask;; at = (at + 1) & ws_.slotMask) {
            const std::uint64_t slot = ws_.slots[at];
            if (slot == 0) {
                return false;
            }
            if ((slot >> 32) != tag) {
                continue;
            }
            const auto node = static_cast<std::uint32_t>(slot) - 1;
            if (ws_.nodes[node].hash == hash && sameState(node, words, i, j, newSource, newTarget)) {
                return true;
            }
        }
    }

    bool sameState(std::uint32_t node, const std::uint64_t* words, int i, int j, std::uint64_t newSource,
                   std::uint64_t newTarget) {
        std::copy_n(words, n_, ws_.sortedA.begin());
        ws_.sortedA[static_cast<std::size_t>(i)] = newSource;
        ws_.sortedA[static_cast<std::size_t>(j)] = newTarget;
        std::copy_n(ws_.words.begin() + static_cast<std::ptrdiff_t>(node) * n_, n_, ws_.sortedB.begin());
        std::sort(ws_.sortedA.begin(), ws_.sortedA.end());
        std::sort(ws_.sortedB.begin(), ws_.sortedB.end());
        return ws_.sortedA == ws_.sortedB;
    }

    void resetSlots(std::size_t size) {
        ws_.slots.assign(size, 0);
        ws_.slotMask = size - 1;
    }

    void insertSlot(std::uint64_t hash, std::uint32_t node) {
        // Grow at half full, re-placing every node from its stored hash.
        if ((ws_.nodes.size()) * 2 > ws_.slots.size()) {
            resetSlots(ws_.slots.size() * 2);
            for (std::uint32_t k = 0; k < ws_.nodes.size(); ++k) {
                if (k != node) {
                    place(ws_.nodes[k].hash, k);
                }
            }
        }
        place(hash, node);
    }

    void place(std::uint64_t hash, std::uint32_t node) {
        std::uint64_t at = hash & ws_.slotMask;
        while (ws_.slots[at] != 0) {
            at = (at + 1) & ws_.slotMask;
        }
        ws_.slots[at] = ((hash >> 32) << 32) | (static_cast<std::uint64_t>(node) + 1);
    }

    void pushHeap(std::uint64_t key) {
        ws_.heap.push_back(key);
        std::push_heap(ws_.heap.begin(), ws_.heap.end(), std::greater<>{});
    }

    void popHeap() {
        std::pop_heap(ws_.heap.begin(), ws_.heap.end(), std::greater<>{});
        ws_.heap.pop_back();
    }

    Workspace& ws_;
    Codec& codec_;
    int n_;
    int capacity_;
};

template <class Codec>
SolveResult runWith(const Board& board, int budget, const std::vector<std::vector<std::uint32_t>>& ids) {
    Codec codec(board.capacity);
    std::vector<std::uint64_t> rootWords;
    rootWords.reserve(ids.size());
    for (const auto& tube : ids) {
        rootWords.push_back(codec.encode(tube));
    }
    Search<Codec> search(workspace(), codec, board.size(), board.capacity);
    return search.run(rootWords, budget);
}

} // namespace

SolveResult packedSearch(const Board& board, int budget, bool forceInterned) {
    // Colour ids 1.. in order of first appearance; 0 stays "no unit".
    std::array<std::uint32_t, 256> idOf{};
    std::uint32_t colours = 0;
    int longest = 0;
    std::vector<std::vector<std::uint32_t>> ids(board.tubes.size());
    for (std::size_t t = 0; t < board.tubes.size(); ++t) {
        const auto& units = board.tubes[t].units();
        longest = std::max(longest, static_cast<int>(units.size()));
        for (char unit : units) {
            auto& id = idOf[static_cast<unsigned char>(unit)];
            if (id == 0) {
                id = ++colours;
            }
            ids[t].push_back(id);
        }
    }
    const bool nibbles = !forceInterned && colours <= static_cast<std::uint32_t>(NibbleCodec::kMaxColours) &&
                         longest <= NibbleCodec::kMaxUnits && board.capacity <= NibbleCodec::kMaxUnits;
    return nibbles ? runWith<NibbleCodec>(board, budget, ids) : runWith<InternedCodec>(board, budget, ids);
}

} // namespace tt::core
