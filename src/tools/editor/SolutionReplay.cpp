/*
 * Plays a list of pours forward and back over its own tubes, with step counting the pours already
 * applied. The buttons set movedForward and call SetStep, which uses that flag to choose between
 * applying and undoing one action through move. Initialize comes first, since it fills the tubes
 * and actions and puts the replay at step 0.
 */
#include "tools/editor/SolutionReplay.h"

#include <algorithm>

namespace tt::tools {

void SolutionReplay::Initialize(std::vector<std::vector<int>> tubes,
                                std::vector<ActionSort> actions) {
    beakers = std::move(tubes);
    steps = std::move(actions);
    movedForward = true;
    step = 0;
}

void SolutionReplay::move(int from, int to, int count) {
    const auto size = static_cast<int>(beakers.size());
    if (from < 0 || from >= size || to < 0 || to >= size) return;
    auto& source = beakers[static_cast<std::size_t>(from)];
    auto& target = beakers[static_cast<std::size_t>(to)];
    for (int n = 0; n < count && !source.empty(); ++n) {
        target.push_back(source.back());
        source.pop_back();
    }
}

void SolutionReplay::SetStep(int n) {
    // At either end the clamp gives back the current step, so the call returns without touching
    // the tubes.
    n = std::clamp(n, 0, lastStep());
    if (n == step) return;
    if (movedForward && n == step + 1) {
        const ActionSort& action = steps[static_cast<std::size_t>(n - 1)];
        move(action.donnor, action.recipient, action.pouringCounter);
    } else if (!movedForward && n == step - 1) {
        // Action n led from step n to n + 1, so going from 3 back to 2 undoes steps[2] with donnor
        // and recipient swapped.
        const ActionSort& action = steps[static_cast<std::size_t>(n)];
        move(action.recipient, action.donnor, action.pouringCounter);
    }
    step = n;
}

void SolutionReplay::OnNextButtonclicked() {
    movedForward = true;
    SetStep(step + 1);
}

void SolutionReplay::OnPreviousButtonClicked() {
    movedForward = false;
    SetStep(step - 1);
}

std::string SolutionReplay::StepText() const {
    return std::to_string(step + 1) + " / " + std::to_string(lastStep() + 1);
}

std::string SolutionReplay::StepDescription() const {
    if (step >= lastStep()) return {};
    const ActionSort& next = steps[static_cast<std::size_t>(step)];
    return "Pour " + std::to_string(next.donnor + 1) + " into " +
           std::to_string(next.recipient + 1);
}

}  // namespace tt::tools
