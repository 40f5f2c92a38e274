#pragma once

// Steps through a found solution on read-only tubes: forward applies the next move, back
// undoes the last, one unit at a time as the search counted them.

#include <string>
#include <vector>

#include "tools/editor/EditorSolver.h"

namespace tt::tools {

class SolutionReplay {
public:
    // tubes: palette positions, bottom first.
    void Initialize(std::vector<std::vector<int>> tubes, std::vector<ActionSort> actions);

    void SetStep(int step);
    void OnNextButtonclicked();
    void OnPreviousButtonClicked();

    int currentStep() const { return step; }
    int lastStep() const { return static_cast<int>(steps.size()); }
    const std::vector<std::vector<int>>& tubes() const { return beakers; }
    // "{n+1} / {actions+1}".
    std::string StepText() const;
    // "Pour {from} into {to}" for the next move (tubes numbered from 1); empty at the end.
    std::string StepDescription() const;
    bool previousShown() const { return step > 0; }
    bool nextShown() const { return step < lastStep(); }

private:
    void move(int from, int to, int count);

    std::vector<std::vector<int>> beakers;
    std::vector<ActionSort> steps;
    int step = 0;
    bool movedForward = true;
};

}  // namespace tt::tools
