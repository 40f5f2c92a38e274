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
    auto result = core::HintSolver::Search(manager.board());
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
