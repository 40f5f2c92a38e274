#include "play/AutoPlayer.h"

#include "core/HintSolver.h"

namespace tt::play {

bool AutoPlayer::Step() {
    stuck = false;
    if (manager.victoryStarted() || manager.isPaused() || manager.views().empty() ||
        manager.IsSolved())
        return false;
    if (!manager.AllTubesIdle()) return false;
    if (manager.selected() >= 0) manager.Deselect();
    // The hint's budget ends some searches part way with a path that only looks better; on hard
    // levels following those pours back and forth for ever. A deeper search finds the whole way.
    auto result = core::HintSolver::Search(manager.board(), kSearchBudget);
    if (!result.success || result.path.empty()) {
        stuck = true;
        return false;
    }
    core::PourMove next = result.path.back();
    manager.OnTubeTapped(next.from);
    manager.OnTubeTapped(next.to);
    tapCount += 2;
    return true;
}

}  // namespace tt::play
