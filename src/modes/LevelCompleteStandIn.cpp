/*
 * Shows its message at once, and after kSeconds closes the board first and only then asks for the
 * next level.
 */
#include "modes/LevelCompleteStandIn.h"

namespace tt::modes {

void LevelCompleteStandIn::ActiveVictoryPanel(int playedLevel, std::function<void()> close) {
    if (showMessage) showMessage("level_complete");
    delays.DelayByTime(kSeconds, life.ref(), [this, playedLevel, close = std::move(close)] {
        if (close) close();
        if (nextLevel) nextLevel(playedLevel);
    });
}

}  // namespace tt::modes
