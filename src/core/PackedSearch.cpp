#include "core/PackedSearch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/SearchNode.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The hint solver runs after every pour inside one frame, so states are packed: a tube is one
// word (32 bits for the game's boards), every state ever reached keeps its row of tube words in
// one arena (16 tubes are one cache line), the state hash is the sum of the tube words' hashes
// (the same for any order of the tubes, and updated from the two tubes a pour changes), and
// repeated states are found in a flat hash table. On a hash match the two rows are compared
// exactly, as multisets of tube words, so a collision can never merge two states.

namespace tt::core {

namespace {

// Colour id of each unit code: 1.. in order of first appearance; 0 stays "no unit".
using ColourIds = std::array<std::uint32_t, 256>;

struct TubeInfo {
    int count = 0;
    std::uint32_t top = 0;  // colour id of the top unit, 0 for an empty tube
    int topRun = 0;
    int segments = 0;
    bool done = true;
};

// Spreads a tube word before it is summed into the state hash. Collisions only cost a state
// comparison, so one multiply and fold is enough.
inline std::uint64_t mixWord(std::uint64_t word) {
    const std::uint64_t z = (word + 0x9E3779B97F4A7C15ull) * 0xD6E8FEB86659FD93ull;
    return z ^ (z >> 31);
}

// The slot and tag come from the summed hash through a full finaliser (splitmix64's): a
// multiply carries only upwards, so without it a change in a long tube's top units (the high
// bits of a 64-bit word) never reached the low bits that pick the slot, and states clustered.
inline std::uint64_t slotHash(std::uint64_t sum) {
    std::uint64_t z = sum;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Rows of tube words are padded with zero words to whole 16-byte blocks (32-bit words: to whole
// 64-byte lines), so that two rows are compared and copied a block at a time.
template <class W>
constexpr std::size_t kBlockWords = 16 / sizeof(W);
template <class W>
constexpr std::size_t kPadWords = sizeof(W) == 4 ? 16 : kBlockWords<W>;

// Bit k is set where a[k] != b[k]. For rows of at most 64 words.
template <class W>
inline std::uint64_t differingWords(const W* a, const W* b, std::size_t words) {
    std::uint64_t mask = 0;
#if defined(__SSE2__)
    if constexpr (sizeof(W) == 4) {
        // A line of 16 words at a time: the four comparisons narrowed to one byte per word.
        const auto* x = reinterpret_cast<const __m128i*>(a);
        const auto* y = reinterpret_cast<const __m128i*>(b);
        for (std::size_t k = 0; k < words; k += 16, x += 4, y += 4) {
            const __m128i e0 = _mm_cmpeq_epi32(_mm_loadu_si128(x), _mm_loadu_si128(y));
            const __m128i e1 = _mm_cmpeq_epi32(_mm_loadu_si128(x + 1), _mm_loadu_si128(y + 1));
            const __m128i e2 = _mm_cmpeq_epi32(_mm_loadu_si128(x + 2), _mm_loadu_si128(y + 2));
            const __m128i e3 = _mm_cmpeq_epi32(_mm_loadu_si128(x + 3), _mm_loadu_si128(y + 3));
            const __m128i same = _mm_packs_epi16(_mm_packs_epi32(e0, e1), _mm_packs_epi32(e2, e3));
            mask |= static_cast<std::uint64_t>(~static_cast<unsigned>(_mm_movemask_epi8(same)) &
                                               0xffffu)
                    << k;
        }
        return mask;
    }
    for (std::size_t k = 0; k < words; k += kBlockWords<W>) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + k));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + k));
        __m128i eq = _mm_cmpeq_epi32(x, y);
        unsigned same = 0;
        if constexpr (sizeof(W) == 4) {
            same = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(eq)));
        } else {
            eq = _mm_and_si128(eq, _mm_shuffle_epi32(eq, _MM_SHUFFLE(2, 3, 0, 1)));
            same = static_cast<unsigned>(_mm_movemask_pd(_mm_castsi128_pd(eq)));
        }
        mask |= static_cast<std::uint64_t>(~same & ((1u << kBlockWords<W>)-1)) << k;
    }
#else
    for (std::size_t k = 0; k < words; ++k) {
        mask |= static_cast<std::uint64_t>(a[k] != b[k]) << k;
    }
#endif
    return mask;
}

template <class W>
inline bool sameRow(const W* a, const W* b, std::size_t words) {
#if defined(__SSE2__)
    __m128i all = _mm_set1_epi32(-1);
    for (std::size_t k = 0; k < words; k += kBlockWords<W>) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + k));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + k));
        all = _mm_and_si128(all, _mm_cmpeq_epi32(x, y));
    }
    return _mm_movemask_epi8(all) == 0xffff;
#else
    return std::memcmp(a, b, words * sizeof(W)) == 0;
#endif
}

template <class W>
inline void copyRow(W* to, const W* from, std::size_t words) {
#if defined(__SSE2__)
    for (std::size_t k = 0; k < words; k += kBlockWords<W>) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + k),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k)));
    }
#else
    std::memcpy(to, from, words * sizeof(W));
#endif
}

// Tubes of up to 2 * sizeof(W) units over at most 15 colours: unit k sits in nibble k as a
// colour id 1..15, so the word is the tube's content itself and 0 is the empty tube.
template <class W>
class NibbleCodec {
public:
    using Word = W;
    static constexpr bool kRowMasks = true;  // colour ids fit 16 masks
    static constexpr int kBits = 8 * static_cast<int>(sizeof(W));
    static constexpr int kMaxUnits = kBits / 4;
    static constexpr int kMaxColours = 15;

    explicit NibbleCodec(int capacity) : capacity_(capacity) {}

    Word encode(const std::vector<char>& units, const ColourIds& idOf) const {
        Word word = 0;
        for (std::size_t k = 0; k < units.size(); ++k) {
            word |= static_cast<Word>(static_cast<Word>(idOf[static_cast<unsigned char>(units[k])])
                                      << (4 * k));
        }
        return word;
    }

    TubeInfo info(Word word) const {
        TubeInfo t;
        if (word == 0) {
            t.done = true;
            return t;
        }
        t.count = (std::bit_width(word) + 3) / 4;
        t.top = static_cast<std::uint32_t>((word >> (4 * (t.count - 1))) & 15u);
        const Word d = differs(word, t.count);
        t.segments = sumFlags(d) + 1;
        t.topRun = d == 0 ? t.count : t.count - 1 - (std::bit_width(d) - 1) / 4;
        t.done = t.count >= capacity_ && t.segments == 1;
        return t;
    }

    // Moves `moved` units of colour `top` from the top of source to the top of target.
    static void pour(Word source, Word target, std::uint32_t top, int sourceCount, int targetCount,
                     int moved, Word& newSource, Word& newTarget) {
        newSource = source & kLowNibbles[static_cast<std::size_t>(sourceCount - moved)];
        newTarget =
            target |
            static_cast<Word>((static_cast<Word>(top) * kLowOnes[static_cast<std::size_t>(moved)])
                              << (4 * targetCount));
    }

private:
    static constexpr Word kOnes = static_cast<Word>(~Word{0}) / 15;  // 0x1111...

    static constexpr Word lowBits(int bits) {
        return bits >= kBits ? static_cast<Word>(~Word{0})
                             : static_cast<Word>((Word{1} << bits) - 1);
    }

    // kLowNibbles[k]: the low k nibbles set.
    static constexpr std::array<Word, kMaxUnits + 1> kLowNibbles = [] {
        std::array<Word, kMaxUnits + 1> masks{};
        for (int k = 0; k <= kMaxUnits; ++k) {
            masks[static_cast<std::size_t>(k)] = lowBits(4 * k);
        }
        return masks;
    }();
    // kLowOnes[k]: 1 in each of the low k nibbles.
    static constexpr std::array<Word, kMaxUnits + 1> kLowOnes = [] {
        std::array<Word, kMaxUnits + 1> ones{};
        for (std::size_t k = 0; k < ones.size(); ++k) {
            ones[k] = kLowNibbles[k] / 15;
        }
        return ones;
    }();

    // Nibble k is 1 when unit k differs from unit k + 1 (k < count - 1).
    static Word differs(Word word, int count) {
        Word d = word ^ (word >> 4);
        d = (d | (d >> 1) | (d >> 2) | (d >> 3)) & kOnes &
            kLowNibbles[static_cast<std::size_t>(count - 1)];
        return d;
    }
    // At most kMaxUnits - 1 flags of one bit per nibble: the multiply sums them into the top nibble.
    static int sumFlags(Word d) {
        return static_cast<int>(static_cast<Word>(d * kOnes) >> (kBits - 4));
    }

    int capacity_;
};

// Any board: a tube word is the id of its content in a table built during the search.
class InternedCodec {
public:
    using Word = std::uint64_t;
    static constexpr bool kRowMasks = false;

    explicit InternedCodec(int capacity) : capacity_(capacity) {}

    Word encode(const std::vector<char>& units, const ColourIds& idOf) {
        std::u32string content;
        content.reserve(units.size());
        for (char unit : units) {
            content.push_back(static_cast<char32_t>(idOf[static_cast<unsigned char>(unit)]));
        }
        return intern(content);
    }

    TubeInfo info(Word word) const { return infos_[static_cast<std::size_t>(word)]; }

    void pour(Word source, Word target, std::uint32_t top, int /*sourceCount*/, int /*targetCount*/,
              int moved, Word& newSource, Word& newTarget) {
        const std::uint64_t memoKey = (source << 32) | target;
        if (auto it = memo_.find(memoKey); it != memo_.end()) {
            newSource = it->second.first;
            newTarget = it->second.second;
            return;
        }
        std::u32string from = contents_[static_cast<std::size_t>(source)];
        std::u32string to = contents_[static_cast<std::size_t>(target)];
        from.resize(from.size() - static_cast<std::size_t>(moved));
        to.append(static_cast<std::size_t>(moved), static_cast<char32_t>(top));
        newSource = intern(from);
        newTarget = intern(to);
        memo_.emplace(memoKey, std::make_pair(newSource, newTarget));
    }

private:
    Word intern(const std::u32string& content) {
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
                for (std::size_t k = content.size() - 1; k > 0 && content[k - 1] == content[k];
                     --k) {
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

constexpr std::uint32_t kNone = 0xffffffffu;

// One reached state. Its tube words are row `index` of the arena and its hash is hashes[index],
// kept apart so the records the open set walks stay small.
struct NodeRecord {
    std::uint32_t parent = kNone;
    std::uint32_t next = kNone;  // next older node of the same score in the open set
    std::int32_t score = 0;
    std::int32_t notDone = 0;  // tubes not done; 0 means solved
    std::int32_t from = -1;
    std::int32_t to = -1;
    std::int32_t count = 0;
};

// The open set when scores are small (always, for the game's boards): one stack per score,
// so the best node is the newest of the lowest non-empty score, found through a bitmap.
class BucketQueue {
public:
    static constexpr std::int64_t kMaxScore = 1 << 20;

    void reset(std::int64_t maxScore) {
        // A bit is set exactly where a stack is not empty: clear only what the last search left.
        for (std::size_t word = 0; word < bits_.size(); ++word) {
            for (; bits_[word] != 0; bits_[word] &= bits_[word] - 1) {
                heads_[word * 64 + static_cast<std::size_t>(std::countr_zero(bits_[word]))] = kNone;
            }
        }
        const auto scores = static_cast<std::size_t>(maxScore) + 1;
        if (heads_.size() < scores) {
            heads_.resize(scores, kNone);
            bits_.resize(scores / 64 + 1, 0);
        }
        min_ = scores;
        size_ = 0;
    }
    bool empty() const { return size_ == 0; }
    std::uint32_t top() const { return heads_[min_]; }
    void push(std::vector<NodeRecord>& nodes, std::uint32_t node) {
        const auto score = static_cast<std::size_t>(nodes[node].score);
        nodes[node].next = heads_[score];
        heads_[score] = node;
        bits_[score / 64] |= 1ull << (score % 64);
        min_ = std::min(min_, score);
        ++size_;
    }
    void pop(const std::vector<NodeRecord>& nodes) {
        heads_[min_] = nodes[heads_[min_]].next;
        --size_;
        if (heads_[min_] != kNone) {
            return;
        }
        bits_[min_ / 64] &= ~(1ull << (min_ % 64));
        if (size_ == 0) {
            return;
        }
        for (std::size_t word = min_ / 64;; ++word) {
            if (bits_[word] != 0) {
                min_ = word * 64 + static_cast<std::size_t>(std::countr_zero(bits_[word]));
                return;
            }
        }
    }

private:
    std::vector<std::uint32_t> heads_;
    std::vector<std::uint64_t> bits_;
    std::size_t min_ = 0;
    std::size_t size_ = 0;
};

// The open set for boards with huge scores: a binary heap on (score, newest first).
class HeapQueue {
public:
    void reset(std::int64_t /*maxScore*/) { heap_.clear(); }
    bool empty() const { return heap_.empty(); }
    std::uint32_t top() const { return 0xffffffffu - static_cast<std::uint32_t>(heap_.front()); }
    void push(std::vector<NodeRecord>& nodes, std::uint32_t node) {
        heap_.push_back(
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(nodes[node].score)) << 32) |
            (0xffffffffu - node));
        std::push_heap(heap_.begin(), heap_.end(), std::greater<>{});
    }
    void pop(const std::vector<NodeRecord>& /*nodes*/) {
        std::pop_heap(heap_.begin(), heap_.end(), std::greater<>{});
        heap_.pop_back();
    }

private:
    std::vector<std::uint64_t> heap_;
};

// Scratch kept per thread between searches so a warm search allocates almost nothing.
struct Workspace {
    std::vector<NodeRecord> nodes;
    std::vector<std::uint64_t> hashes;  // per node
    std::vector<std::uint32_t> rows32;  // tube words of every node, one row per node
    std::vector<std::uint64_t> rows64;
    // (key >> 40 << 40) | (search << 32) | (node + 1), key = keyOf(hash). A slot written by an
    // earlier search (another 8-bit search stamp) is free, so the table is kept, at its size,
    // between searches and wiped only when the stamp wraps.
    std::vector<std::uint64_t> slots;
    std::uint64_t slotMask = 0;
    std::uint64_t slotStamp = 0;  // 1..255 while searching
    std::vector<std::uint64_t> mine, theirs;
    std::vector<TubeInfo> infos;  // per tube of the last expanded state
    std::vector<std::uint64_t> mixes;
    BucketQueue buckets;
    HeapQueue heap;

    template <class W>
    std::vector<W>& rows() {
        if constexpr (sizeof(W) == 4) {
            return rows32;
        } else {
            return rows64;
        }
    }
};

Workspace& workspace() {
    thread_local Workspace space;
    return space;
}

// `Small`: at most 64 tubes, so a set of tubes fits a word (the game's boards always do).
template <class Codec, class Queue, bool Small>
class Search {
public:
    using Word = typename Codec::Word;

    Search(Workspace& ws, Codec& codec, Queue& open, int tubeCount, int capacity)
        : ws_(ws),
          rows_(ws.rows<Word>()),
          codec_(codec),
          open_(open),
          n_(tubeCount),
          capacity_(capacity),
          stride_((static_cast<std::size_t>(tubeCount) + kPadWords<Word> - 1) / kPadWords<Word> *
                  kPadWords<Word>) {}

    SolveResult run(const std::vector<Word>& rootWords, std::int64_t maxScore, int budget) {
        const auto n = static_cast<std::size_t>(n_);
        open_.reset(maxScore);
        beginSlots();
        ws_.mine.resize(n);
        ws_.theirs.resize(n);
        ws_.infos.resize(n);
        ws_.mixes.resize(n);
        infos_ = ws_.infos.data();
        mixes_ = ws_.mixes.data();

        NodeRecord root;
        std::uint64_t hash = 0;
        for (auto word : rootWords) {
            const TubeInfo t = codec_.info(word);
            hash += mixWord(word);
            root.score += segmentWeight(t.segments);
            root.notDone += t.done ? 0 : 1;
        }
        reserveNodes(1);
        // Every later row is a copy of its parent's, so the root's zero padding reaches them all.
        std::fill_n(rowAt(0), stride_, Word{0});
        std::copy(rootWords.begin(), rootWords.end(), rowAt(0));
        ws_.nodes[0] = root;
        ws_.hashes[0] = hash;
        nodeCount_ = 1;
        insertSlot(keyOf(hash), 0);
        open_.push(ws_.nodes, 0);

        SolveResult result;
        while (true) {
            if (open_.empty()) {
                return result;
            }
            const std::uint32_t best = open_.top();
            if (ws_.nodes[best].notDone == 0 || result.closed >= budget) {
                result.success = true;
                result.solved = ws_.nodes[best].notDone == 0;
                for (std::uint32_t at = best; at != 0; at = ws_.nodes[at].parent) {
                    const NodeRecord& node = ws_.nodes[at];
                    result.path.push_back(PourMove{node.from, node.to, node.count});
                }
                return result;
            }
            open_.pop(ws_.nodes);
            expand(best);
            ++result.closed;
        }
    }

private:
    Word* rowAt(std::uint32_t node) { return base_ + static_cast<std::size_t>(node) * stride_; }

    // Room for `count` nodes (record, hash and row); growing moves the arena, so row pointers
    // are taken after this.
    void reserveNodes(std::size_t count) {
        if (count > nodeRoom_) [[unlikely]] {
            growNodes(count);
        }
    }

    [[gnu::noinline]] void growNodes(std::size_t count) {
        const std::size_t room = std::max<std::size_t>(2 * count, 64);
        if (ws_.nodes.size() < room) {
            ws_.nodes.resize(room);
        }
        if (ws_.hashes.size() < room) {
            ws_.hashes.resize(room);
        }
        nodes_ = ws_.nodes.data();
        hashes_ = ws_.hashes.data();
        if (rows_.size() < room * stride_) {
            rows_.resize(room * stride_);
        }
        base_ = rows_.data();
        nodeRoom_ = room;
    }

    void expand(std::uint32_t parent) {
        const NodeRecord parentRecord = nodes_[parent];
        syncTubes(parent, parentRecord);
        // Small boards make room for every child at once, so the arena stays put while expanding.
        if constexpr (kNarrow) {
            reserveNodes(std::size_t{nodeCount_} +
                         static_cast<std::size_t>(n_) * static_cast<std::size_t>(n_));
        }
        const TubeInfo* infos = infos_;
        if constexpr (kRowMasks) {
            // Targets of a source: the tubes with its top colour and room, plus the first empty
            // tube with room (every empty tube gives the same state, so the later ones would only
            // repeat it). Only the sources that have a target are visited.
            const auto& byTop = byTop_;
            const std::uint64_t room = room_;
            const std::uint64_t all = n_ == 64 ? ~0ull : (1ull << n_) - 1;
            const std::uint64_t empty = byTop[0];
            const std::uint64_t emptyWithRoom = empty & room;
            const std::uint64_t firstEmpty = emptyWithRoom & (~emptyWithRoom + 1);
            std::uint64_t sources = 0;
            if (firstEmpty != 0) {
                sources = all & ~empty;
            } else {
                // A tube is a source when another tube with room has its top colour.
                for (std::uint64_t open = room & ~empty; open != 0; open &= open - 1) {
                    const int r = std::countr_zero(open);
                    sources |= byTop[infos[r].top] & ~(1ull << r);
                }
            }
            for (; sources != 0; sources &= sources - 1) {
                const int i = std::countr_zero(sources);
                for (std::uint64_t m = (byTop[infos[i].top] & room & ~(1ull << i)) | firstEmpty;
                     m != 0; m &= m - 1) {
                    tryChild(parent, parentRecord, i, std::countr_zero(m));
                }
            }
            return;
        }
        int firstEmpty = -1;
        for (int j = 0; j < n_; ++j) {
            if (infos[j].count == 0 && firstEmpty < 0 && capacity_ > 0) {
                firstEmpty = j;
            }
        }
        for (int i = 0; i < n_; ++i) {
            if (infos[i].count == 0) {
                continue;
            }
            for (int j = 0; j < n_; ++j) {
                const TubeInfo& t = infos[j];
                if (j != i && t.count < capacity_ &&
                    (t.count == 0 ? j == firstEmpty : t.top == infos[i].top)) {
                    tryChild(parent, parentRecord, i, j);
                }
            }
        }
    }

    // Brings the per-tube facts (and with row masks the masks) from the node they describe to
    // `node`. The search mostly goes deeper, so that node is usually the parent and only the two
    // tubes its move changed are looked at again; otherwise it is usually a near relative, and
    // only the tubes that differ are.
    void syncTubes(std::uint32_t node, const NodeRecord& record) {
        const Word* words = rowAt(node);
        if (tubesNode_ != kNone && record.parent == tubesNode_) {
            applyPour(record.from, record.to, record.count, words);
        } else if (tubesNode_ != kNone) {
            const Word* known = rowAt(tubesNode_);
            if constexpr (kNarrow) {
                for (std::uint64_t d = differingWords(known, words, stride_); d != 0; d &= d - 1) {
                    const int k = std::countr_zero(d);
                    retube(k, words[k]);
                }
            } else {
                for (int k = 0; k < n_; ++k) {
                    if (known[k] != words[k]) {
                        retube(k, words[k]);
                    }
                }
            }
        } else {
            byTop_.fill(0);
            room_ = 0;
            for (int k = 0; k < n_; ++k) {
                const TubeInfo t = codec_.info(words[k]);
                infos_[static_cast<std::size_t>(k)] = t;
                mixes_[static_cast<std::size_t>(k)] = mixWord(words[k]);
                if constexpr (kRowMasks) {
                    const std::uint64_t bit = 1ull << k;
                    byTop_[t.top] |= bit;
                    room_ |= t.count < capacity_ ? bit : 0;
                }
            }
        }
        tubesNode_ = node;
    }

    // The facts of the two tubes of a pour follow from the pour itself; only a source that lost
    // its whole top run and kept units has to be looked at again.
    void applyPour(int from, int to, int moved, const Word* words) {
        const TubeInfo s = infos_[static_cast<std::size_t>(from)];
        const TubeInfo t = infos_[static_cast<std::size_t>(to)];
        TubeInfo target;
        target.count = t.count + moved;
        target.top = s.top;
        target.topRun = t.count == 0 ? moved : t.topRun + moved;
        target.segments = t.count == 0 ? 1 : t.segments;
        target.done = target.count >= capacity_ && target.segments == 1;
        setTube(to, target, words[to]);
        if (moved < s.topRun) {
            TubeInfo source = s;
            source.count -= moved;
            source.topRun -= moved;
            source.done = false;  // it lost units, so it is not full
            setTube(from, source, words[from]);
        } else if (moved == s.count) {
            setTube(from, TubeInfo{}, words[from]);
        } else {
            retube(from, words[from]);
        }
    }

    // Tube k now holds `word`.
    void retube(int k, Word word) { setTube(k, codec_.info(word), word); }

    void setTube(int k, const TubeInfo& t, Word word) {
        const auto at = static_cast<std::size_t>(k);
        const std::uint32_t oldTop = infos_[at].top;
        infos_[at] = t;
        mixes_[at] = mixWord(word);
        if constexpr (!kRowMasks) {
            return;
        }
        const std::uint64_t bit = 1ull << k;
        byTop_[oldTop] &= ~bit;
        byTop_[t.top] |= bit;
        room_ = (room_ & ~bit) | (t.count < capacity_ ? bit : 0);
    }

    [[gnu::always_inline]] void tryChild(std::uint32_t parent, const NodeRecord& parentRecord,
                                         int i, int j) {
        const TubeInfo& s = infos_[static_cast<std::size_t>(i)];
        const TubeInfo& t = infos_[static_cast<std::size_t>(j)];
        // A target has room, so it is done only when empty.
        const int targetCount = t.count;
        const bool targetWasDone = targetCount == 0;
        const int moved = std::min(s.topRun, capacity_ - targetCount);
        // Two repeats known without a lookup: pouring back exactly what the last pour moved gives
        // the grandparent's state, and a whole tube into an empty one gives the parent's.
        if ((i == parentRecord.to && j == parentRecord.from && moved == parentRecord.count &&
             parentRecord.parent != kNone) ||
            (targetCount == 0 && moved == s.count)) {
            return;
        }
        const auto index = nodeCount_;
        Word* words = rowAt(parent);
        const int targetSegments = t.segments;
        Word newSource = 0;
        Word newTarget = 0;
        const Word oldSource = words[i];
        const Word oldTarget = words[j];
        codec_.pour(oldSource, oldTarget, s.top, s.count, targetCount, moved, newSource, newTarget);
        // The two tubes only traded contents: the parent's state again.
        if (newSource == oldTarget && newTarget == oldSource) {
            return;
        }
        const std::uint64_t hash = hashes_[parent] - mixes_[static_cast<std::size_t>(i)] -
                                   mixes_[static_cast<std::size_t>(j)] + mixWord(newSource) +
                                   mixWord(newTarget);
        // The candidate is the parent's row with the two tubes replaced, in place while it is
        // looked up; only a new state gets a row of its own.
        words[i] = newSource;
        words[j] = newTarget;
        const std::uint64_t key = keyOf(hash);
        const bool known = contains(key, words, parent);
        if (!known) {
            if constexpr (!kNarrow) {
                reserveNodes(std::size_t{index} + 1);  // may move the arena, parent row and all
                words = rowAt(parent);
            }
            copyRow(rowAt(index), words, stride_);
        }
        words[i] = oldSource;
        words[j] = oldTarget;
        if (known) {
            return;
        }
        // The moved units match the target's top, so the target gains no run (one if it was
        // empty) and the source loses one run when its whole top run left. The source cannot
        // end up full, so it is done only when empty.
        const int sourceRuns = s.segments - (moved == s.topRun ? 1 : 0);
        const int targetRuns = targetCount == 0 ? 1 : targetSegments;
        const bool sourceDone = moved == s.count;
        const bool targetDone = targetCount + moved >= capacity_ && targetRuns == 1;
        NodeRecord child;
        child.parent = parent;
        child.from = i;
        child.to = j;
        child.count = moved;
        child.score = parentRecord.score - segmentWeight(s.segments) -
                      segmentWeight(targetSegments) + segmentWeight(sourceRuns) +
                      segmentWeight(targetRuns);
        child.notDone = parentRecord.notDone - (s.done ? 0 : 1) - (targetWasDone ? 0 : 1) +
                        (sourceDone ? 0 : 1) + (targetDone ? 0 : 1);
        nodes_[index] = child;
        hashes_[index] = hash;
        ++nodeCount_;
        // Straight into the free slot the lookup ended on, unless the table must grow first.
        if (std::size_t{nodeCount_} * 2 > ws_.slots.size()) [[unlikely]] {
            insertSlot(key, index);
        } else {
            slots_[freeSlot_] = slotWord(key, index);
        }
        open_.push(ws_.nodes, index);
    }

    // Is the state in `row` (the parent's row with two tubes changed, so not the parent's state)
    // already known? `key` is the state's slotHash. The 24-bit tag in the slot filters almost every other state; the row
    // comparison makes the answer exact.
    bool contains(std::uint64_t key, const Word* row, std::uint32_t parent) {
        const std::uint64_t stamp = ws_.slotStamp;
        const std::uint64_t tag = ((key & kTagBits) | stampBits_) >> 32;
        for (std::uint64_t at = key & ws_.slotMask;; at = (at + 1) & ws_.slotMask) {
            const std::uint64_t slot = slots_[at];
            if ((slot >> 32) != tag) {
                if (((slot >> 32) & 0xff) != stamp) {
                    freeSlot_ = at;
                    return false;
                }
                continue;
            }
            const auto node = static_cast<std::uint32_t>(slot) - 1;
            if (node == parent) {
                continue;  // its row is the candidate's just now
            }
            if (sameState(rowAt(node), row)) {
                return true;
            }
        }
    }

    // Multiset equality of tube words. A state met again usually has its tubes in the same
    // places, so one straight comparison settles most; otherwise only the positions where the
    // rows differ are compared, sorted.
    bool sameState(const Word* stored, const Word* row) {
        std::uint64_t* mine = ws_.mine.data();
        std::uint64_t* theirs = ws_.theirs.data();
        if constexpr (kNarrow) {
            const std::uint64_t d = differingWords(row, stored, stride_);
            if (d == 0) {
                return true;
            }
            // One differing tube can never match; two match when swapped.
            const std::uint64_t rest = d & (d - 1);
            if (rest == 0) {
                return false;
            }
            if ((rest & (rest - 1)) == 0) {
                const int a = std::countr_zero(d);
                const int b = std::countr_zero(rest);
                return row[a] == stored[b] && row[b] == stored[a];
            }
            int differing = 0;
            for (std::uint64_t m = d; m != 0; m &= m - 1) {
                const int k = std::countr_zero(m);
                mine[differing] = row[k];
                theirs[differing] = stored[k];
                ++differing;
            }
            std::sort(mine, mine + differing);
            std::sort(theirs, theirs + differing);
            return std::equal(mine, mine + differing, theirs);
        }
        if (sameRow(stored, row, stride_)) {
            return true;
        }
        int differing = 0;
        for (std::size_t k = 0; k < stride_; ++k) {
            if (row[k] != stored[k]) {
                mine[differing] = row[k];
                theirs[differing] = stored[k];
                ++differing;
            }
        }
        if (differing == 2) {
            return mine[0] == theirs[1] && mine[1] == theirs[0];
        }
        if (differing < 2) {
            return false;
        }
        std::sort(mine, mine + differing);
        std::sort(theirs, theirs + differing);
        return std::equal(mine, mine + differing, theirs);
    }

    // The slot and tag of a state. A 32-bit tube word reaches the low bits through mixWord's
    // fold already, so only 64-bit words pay for the finaliser.
    static std::uint64_t keyOf(std::uint64_t hash) {
        if constexpr (sizeof(Word) == 4) {
            return hash;
        } else {
            return slotHash(hash);
        }
    }

    std::uint64_t slotWord(std::uint64_t key, std::uint32_t node) const {
        return (key & kTagBits) | stampBits_ | (static_cast<std::uint64_t>(node) + 1);
    }

    void beginSlots() {
        if (ws_.slots.empty()) {
            resetSlots(1u << 10);
        }
        slots_ = ws_.slots.data();
        if (++ws_.slotStamp > 0xff) {
            std::fill(ws_.slots.begin(), ws_.slots.end(), 0);
            ws_.slotStamp = 1;
        }
        stampBits_ = ws_.slotStamp << 32;
    }

    // A zero slot is free under any stamp.
    void resetSlots(std::size_t size) {
        ws_.slots.assign(size, 0);
        ws_.slotMask = size - 1;
        slots_ = ws_.slots.data();
    }

    [[gnu::noinline]] void insertSlot(std::uint64_t key, std::uint32_t node) {
        // Grow at half full, re-placing every node from its stored hash.
        if (std::size_t{nodeCount_} * 2 > ws_.slots.size()) {
            resetSlots(ws_.slots.size() * 2);
            for (std::uint32_t k = 0; k < nodeCount_; ++k) {
                if (k != node) {
                    place(keyOf(ws_.hashes[k]), k);
                }
            }
        }
        place(key, node);
    }

    void place(std::uint64_t key, std::uint32_t node) {
        std::uint64_t at = key & ws_.slotMask;
        while (((ws_.slots[at] >> 32) & 0xff) == ws_.slotStamp) {
            at = (at + 1) & ws_.slotMask;
        }
        ws_.slots[at] = slotWord(key, node);
    }

    Workspace& ws_;
    std::vector<Word>& rows_;
    Codec& codec_;
    Queue& open_;
    std::uint64_t freeSlot_ = 0;
    static constexpr std::uint64_t kTagBits = ~std::uint64_t{0} << 40;
    std::uint64_t stampBits_ = 0;  // ws_.slotStamp in place
    // Tubes by top colour (colour 0 is the empty tubes) and the tubes with room, for node
    // tubesNode_ (ws_.infos and ws_.mixes are its too).
    std::array<std::uint64_t, 16> byTop_{};
    std::uint64_t room_ = 0;
    std::uint32_t tubesNode_ = kNone;
    std::uint32_t nodeCount_ = 0;
    Word* base_ = nullptr;  // rows_.data()
    // The workspace's arrays, as sized now.
    TubeInfo* infos_ = nullptr;
    std::uint64_t* mixes_ = nullptr;
    NodeRecord* nodes_ = nullptr;
    std::uint64_t* hashes_ = nullptr;
    std::uint64_t* slots_ = nullptr;
    std::size_t nodeRoom_ = 0;  // nodes that fit the records, hashes and rows as sized now
    int n_;
    int capacity_;
    static constexpr bool kRowMasks = Codec::kRowMasks && Small;
    static constexpr bool kNarrow = Small;
    std::size_t stride_;  // words per row: the tubes, padded to whole blocks
};

template <class Codec>
SolveResult runWith(const Board& board, int budget, const ColourIds& idOf) {
    Codec codec(board.capacity);
    std::vector<typename Codec::Word> rootWords;
    rootWords.reserve(board.tubes.size());
    std::int64_t units = 0;
    for (const auto& tube : board.tubes) {
        rootWords.push_back(codec.encode(tube.units(), idOf));
        units += static_cast<std::int64_t>(tube.units().size());
    }
    // A tube never has more runs than units, so no state scores above 100 per unit.
    const std::int64_t maxScore = 100 * units;
    Workspace& ws = workspace();
    if (maxScore <= BucketQueue::kMaxScore && board.size() <= 64) {
        Search<Codec, BucketQueue, true> search(ws, codec, ws.buckets, board.size(),
                                                board.capacity);
        return search.run(rootWords, maxScore, budget);
    }
    if (maxScore <= BucketQueue::kMaxScore) {
        Search<Codec, BucketQueue, false> search(ws, codec, ws.buckets, board.size(),
                                                 board.capacity);
        return search.run(rootWords, maxScore, budget);
    }
    Search<Codec, HeapQueue, false> search(ws, codec, ws.heap, board.size(), board.capacity);
    return search.run(rootWords, maxScore, budget);
}

}  // namespace

SolveResult packedSearch(const Board& board, int budget, bool forceInterned) {
    ColourIds idOf{};
    std::uint32_t colours = 0;
    int longest = 0;
    for (const auto& tube : board.tubes) {
        const auto& units = tube.units();
        longest = std::max(longest, static_cast<int>(units.size()));
        for (char unit : units) {
            auto& id = idOf[static_cast<unsigned char>(unit)];
            if (id == 0) {
                id = ++colours;
            }
        }
    }
    const int units = std::max(longest, static_cast<int>(board.capacity));
    const bool nibbles = !forceInterned && colours <= 15u;
    if (nibbles && units <= NibbleCodec<std::uint32_t>::kMaxUnits) {
        return runWith<NibbleCodec<std::uint32_t>>(board, budget, idOf);
    }
    if (nibbles && units <= NibbleCodec<std::uint64_t>::kMaxUnits) {
        return runWith<NibbleCodec<std::uint64_t>>(board, budget, idOf);
    }
    return runWith<InternedCodec>(board, budget, idOf);
}

}  // namespace tt::core
