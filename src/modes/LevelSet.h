#pragma once

// A set of challenge levels kept short: a descending list that stands for every level up to and
// including its smallest element, plus its other elements ([7, 4] is 1..4 and 7). [] and [0]
// both hold no level. Stored as the elements joined with commas ("7,4").

#include <string>
#include <string_view>
#include <vector>

namespace tt::modes {

class LevelSet {
public:
    LevelSet() = default;
    // Trimmed, split at commas; entries that are not whole numbers are skipped, repeats kept once.
    static LevelSet Parse(std::string_view text);
    static LevelSet Single(int level) { return LevelSet({level}); }

    std::string Format() const;
    bool contains(int level) const;
    // The last element, 0 when empty.
    int smallest() const { return list.empty() ? 0 : list.back(); }
    bool empty() const { return list.empty(); }
    const std::vector<int>& elements() const { return list; }

    // Adds `level` unless it is not above `floor` (the smallest of the complete set) or the set
    // holds it already; the run from the bottom is folded into its largest member. True when
    // the set changed (and must be stored).
    bool Add(int level, int floor);

private:
    explicit LevelSet(std::vector<int> elements) : list(std::move(elements)) {}
    std::vector<int> list;  // descending
};

}  // namespace tt::modes
