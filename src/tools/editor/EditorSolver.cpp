/*
 * Searches for a sequence of pours that sorts a board, always expanding the open board with the
 * best score. Each State holds its tubes, a key for spotting repeats, and the index of its parent
 * with the pour that led from it. Step moves boards from open to closed and adds their unseen
 * children; once a final board is taken, finish follows the parents back to list the moves. The
 * score ignores the number of pours, so the solution found need not be the shortest.
 */
#include "tools/editor/EditorSolver.h"

#include <algorithm>
#include <map>

namespace tt::tools {

// A tube is done when empty or full of one colour. At capacity 4, three equal units are not sorted
// yet, as the fourth is still elsewhere.
bool Beaker::Sorted(int maxCapacity) const {
    if (Contents.empty()) return true;
    if (static_cast<int>(Contents.size()) != maxCapacity) return false;
    return std::all_of(Contents.begin(), Contents.end(),
                       [&](int unit) { return unit == Contents.front(); });
}

bool Beaker::CanPourInto(const Beaker& target, int maxCapacity) const {
    if (Contents.empty()) return false;
    if (!target.Contents.empty()) {
        return target.Contents.back() == Contents.back() &&
               static_cast<int>(target.Contents.size()) < maxCapacity;
    }
    // Moving a one-colour tube into an empty one would only swap the two, giving the same board
    // again.
    if (Contents.size() == 1) return false;
    // Into an empty tube only from a tube of two or more colours.
    return std::any_of(Contents.begin(), Contents.end(),
                       [&](int unit) { return unit != Contents.front(); });
}

int Beaker::PourInto(Beaker& target, int maxCapacity) {
    if (!CanPourInto(target, maxCapacity)) return 0;
    int moved = 0;
    // The test is repeated for each unit because both tubes change. Pouring {1,2,2} into an empty
    // tube moves two units and stops at the 1, which no longer matches the target's top.
    while (CanPourInto(target, maxCapacity)) {
        target.Contents.push_back(Contents.back());
        Contents.pop_back();
        ++moved;
    }
    // State::Evaluate builds the board's key from these strings, so they must be current before it
    // runs.
    RefreshValue(maxCapacity);
    target.RefreshValue(maxCapacity);
    return moved;
}

// Written top first with dots between: {0,3} at capacity 4 gives "3.0.-.-". The dots keep position
// 12 apart from a 1 followed by a 2.
void Beaker::RefreshValue(int maxCapacity) {
    // Empty slots are "-": position 0 is a colour and must not look like room.
    Value.clear();
    for (auto it = Contents.rbegin(); it != Contents.rend(); ++it) {
        Value += std::to_string(*it);
        Value += '.';
    }
    for (int n = static_cast<int>(Contents.size()); n < maxCapacity; ++n) Value += "-.";
    if (!Value.empty()) Value.pop_back();
}

State State::From(std::vector<Beaker> beakers, int maxCapacity) {
    State state;
    state.Beakers = std::move(beakers);
    for (auto& beaker : state.Beakers) beaker.RefreshValue(maxCapacity);
    state.Evaluate(maxCapacity);
    return state;
}

void State::Evaluate(int maxCapacity) {
    IsFinal = std::all_of(Beakers.begin(), Beakers.end(),
                          [&](const Beaker& b) { return b.Sorted(maxCapacity); });
    if (IsFinal) {
        Score = EditorSearch::kFinalScore;
    } else {
        Score = 0;
        for (const auto& beaker : Beakers) {
            const auto count = static_cast<std::int32_t>(beaker.Contents.size());
            // At capacity 4 a finished tube earns 40, a lone unit 10 and an empty tube 5, so the
            // search favours full tubes first, then nearly empty ones.
            if (beaker.Sorted(maxCapacity)) Score += 10 * count;
            if (count <= 1) Score += 5 * count + 5;
        }
    }
    std::vector<std::string> keys;
    keys.reserve(Beakers.size());
    for (const auto& beaker : Beakers) keys.push_back(beaker.Value);
    // Sorting makes boards that differ only in the order of their tubes share one key, so just one
    // of them is explored.
    std::sort(keys.begin(), keys.end());
    Value.clear();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) Value += '.';
        Value += keys[i];
    }
}

// Gives the first rule broken, or nothing when the board passes. It is stricter than the editor's
// text warnings: at capacity 4, a colour with 8 units raises no warning there but is refused here.
std::optional<std::string> ValidateBoard(const std::vector<std::vector<int>>& tubes,
                                         int maxCapacity) {
    if (tubes.size() < 2) return "The number of beakers can't be lesser than 2.";
    std::map<int, int> counts;
    for (const auto& tube : tubes) {
        for (int unit : tube) ++counts[unit];
    }
    if (counts.size() < 2) return "The number of colors can't be lesser than 2.";
    if (counts.size() > tubes.size()) {
        return "The number of colors can't be gerater than the number of beakers.";
    }
    for (const auto& [colour, count] : counts) {
        if (count != maxCapacity) {
            return "All colors must appear " + std::to_string(maxCapacity) + " times.";
        }
    }
    return std::nullopt;
}

EditorSearch::EditorSearch(const std::vector<std::vector<int>>& tubes, int maxCapacity)
    : maxCapacity(maxCapacity) {
    std::vector<Beaker> beakers;
    for (const auto& tube : tubes) beakers.push_back(Beaker{tube, {}});
    State first = State::From(std::move(beakers), maxCapacity);
    if (first.IsFinal) {
        states.push_back(std::move(first));
        current = Status::AlreadyFinal;
        return;
    }
    add(std::move(first));
}

void EditorSearch::add(State state) {
    state.order = inserted++;
    openKeys.insert(state.Value);
    // The index is the size before the push below, and the score and key are read before the state
    // is moved away.
    open.insert({state.Score, state.order, static_cast<int>(states.size())});
    states.push_back(std::move(state));
}

void EditorSearch::Cancel() {
    if (current == Status::Running) current = Status::Cancelled;
}

void EditorSearch::finish(int finalState) {
    // The walk ends at the starting board, which has no parent and no pour. It collects the moves
    // last to first, hence the reversal.
    for (int at = finalState; states[static_cast<std::size_t>(at)].Parent >= 0;
         at = states[static_cast<std::size_t>(at)].Parent) {
        moves.push_back(states[static_cast<std::size_t>(at)].Action);
    }
    std::reverse(moves.begin(), moves.end());
    current = Status::Solved;
}

// Handles at most count boards per call, so a caller can spread the search out and Cancel between
// calls. Once the status leaves Running, further calls only return it.
EditorSearch::Status EditorSearch::Step(int count) {
    for (int n = 0; n < count && current == Status::Running; ++n) {
        if (open.empty()) {
            current = Status::Failed;
            break;
        }
        const auto best = std::prev(open.end());
        const int taken = best->state;
        if (states[static_cast<std::size_t>(taken)].IsFinal) {
            finish(taken);
            break;
        }
        open.erase(best);
        openKeys.erase(states[static_cast<std::size_t>(taken)].Value);
        // A closed key stays known, so pours that lead back to this arrangement are dropped and
        // the search cannot circle.
        closedKeys.insert(states[static_cast<std::size_t>(taken)].Value);
        closed.push_back(taken);

        const std::size_t tubes = states[static_cast<std::size_t>(taken)].Beakers.size();
        for (std::size_t i = 0; i < tubes; ++i) {
            for (std::size_t j = 0; j < tubes; ++j) {
                // Fetched anew for each pair, because add() below appends to states and a
                // reference held across it might not stay valid.
                const State& parent = states[static_cast<std::size_t>(taken)];
                if (i == j || !parent.Beakers[i].CanPourInto(parent.Beakers[j], maxCapacity)) {
                    continue;
                }
                State child;
                child.Beakers = parent.Beakers;
                child.Parent = taken;
                child.Action.donnor = static_cast<int>(i);
                child.Action.recipient = static_cast<int>(j);
                child.Action.pouringCounter =
                    child.Beakers[i].PourInto(child.Beakers[j], maxCapacity);
                child.Evaluate(maxCapacity);
                if (closedKeys.count(child.Value) > 0 || openKeys.count(child.Value) > 0) {
                    continue;
                }
                add(std::move(child));
            }
        }
    }
    return current;
}

}  // namespace tt::tools
