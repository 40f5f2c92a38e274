#pragma once

// The editor's own solver: a best-first search over boards that the screen runs a few states
// per frame, with its own pour rule (a one-colour tube never goes into an empty one), state
// key and score. Separate from the game's hint solver on purpose: it answers "can this board
// be solved at all", with no budget.

#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace tt::tools {

// One tube for the solver: palette positions, bottom first (the back is the top).
struct Beaker {
    std::vector<int> Contents;
    std::string Value;  // key: positions top to bottom, then "-" per empty slot, "." between

    bool Sorted(int maxCapacity) const;
    bool CanPourInto(const Beaker& target, int maxCapacity) const;
    // Moves one unit at a time while CanPourInto holds; the units moved. Refused (0, nothing
    // changes) when the pour is not allowed.
    int PourInto(Beaker& target, int maxCapacity);
    void RefreshValue(int maxCapacity);
};

struct ActionSort {
    int donnor = 0;
    int recipient = 0;
    int pouringCounter = 0;
    friend bool operator==(const ActionSort&, const ActionSort&) = default;
};

struct State {
    std::vector<Beaker> Beakers;
    int Parent = -1;  // index in the search's list of states; -1 for the first
    ActionSort Action;
    bool IsFinal = false;
    std::int32_t Score = 0;
    std::string Value;  // the tubes' keys sorted as text, joined with "."
    std::uint64_t order = 0;  // insertion order into the open set

    static State From(std::vector<Beaker> beakers, int maxCapacity);
    void Evaluate(int maxCapacity);
};

// Open-set order: by score, and among equal scores by insertion order, so the latest
// inserted of a tie is taken first.
struct StateComparer {
    struct Entry {
        std::int32_t score;
        std::uint64_t order;
        int state;
    };
    bool operator()(const Entry& x, const Entry& y) const {
        if (x.score != y.score) return x.score < y.score;
        return x.order < y.order;
    }
};

// The first failing check of a board before a search, in the editor's words; nullopt when
// the board may be searched.
std::optional<std::string> ValidateBoard(const std::vector<std::vector<int>>& tubes,
                                         int maxCapacity);

class EditorSearch {
public:
    enum class Status { Running, Solved, AlreadyFinal, Failed, Cancelled };

    EditorSearch(const std::vector<std::vector<int>>& tubes, int maxCapacity);

    // Expands up to `states` states; the status afterwards.
    Status Step(int states = 1);
    void Cancel();
    Status status() const { return current; }

    std::size_t processed() const { return closed.size(); }
    std::size_t pending() const { return open.size(); }
    // The moves from the first board to the final one (Solved only).
    const std::vector<ActionSort>& solution() const { return moves; }
    const State& initial() const { return states.front(); }
    int capacity() const { return maxCapacity; }

    static constexpr std::int32_t kFinalScore = std::numeric_limits<std::int32_t>::max();

private:
    void add(State state);
    void finish(int finalState);

    int maxCapacity;
    std::vector<State> states;
    std::set<StateComparer::Entry, StateComparer> open;
    std::unordered_set<std::string> openKeys;
    std::unordered_set<std::string> closedKeys;
    std::vector<int> closed;
    std::vector<ActionSort> moves;
    std::uint64_t inserted = 0;
    Status current = Status::Running;
};

}  // namespace tt::tools
