/*
 * Times each level by the win count: when it changes, a new clock starts with the fixed allowance,
 * which is replaced once the fresh board has been searched.
 */
#include "app/timbertubes/AutoplayBudget.h"

#include "core/HintSolver.h"

namespace tt::app {

double AutoplayBudget::SecondsFor(int pours) {
    return kLevelSeconds + kSecondsPerPour * pours;
}

bool AutoplayBudget::Overrun(double gameSeconds, int wins, const play::GamePlayManager& manager) {
    if (wins != seenWins) {  // a new level: its clock starts now, measured once its board stands
        seenWins = wins;
        levelStart = gameSeconds;
        measured = false;
        allowedSeconds = SecondsFor(0);
    }
    // The search runs once per level, and not while a victory is under way. A 12-pour path allows
    // 60 + 4 * 12 = 108 s; no path allows 860 s.
    if (!measured && !manager.views().empty() && !manager.victoryStarted()) {
        const core::SolveResult plan = core::HintSolver::Search(manager.board());
        const bool known = plan.success && plan.solved && !plan.path.empty();
        allowedSeconds = SecondsFor(known ? static_cast<int>(plan.path.size()) : kPoursWhenUnknown);
        measured = true;
    }
    return gameSeconds - levelStart > allowedSeconds;
}

}  // namespace tt::app
