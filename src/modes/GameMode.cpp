/*
 * Reports how a level ended to analytics: replays and wins send their own event plus a LogLevel
 * entry ending in 0 or 1, skips a single event.
 */
#include "modes/GameMode.h"

namespace tt::modes {

void GameMode::LogReplay(int depth, const std::string& stuck, int seconds) {
    analytics.LogLevelReplay(level, depth, stuck);
    analytics.LogLevel(level, seconds, 0, std::string(core::nameOf(GetMode())), 0);
}

void GameMode::LogWin(int seconds) {
    analytics.LogLevelWin(level, seconds);
    analytics.LogLevel(level, seconds, 0, std::string(core::nameOf(GetMode())), 1);
}

void GameMode::LogSkip() {
    analytics.LogLevelSkip(level);
}

}  // namespace tt::modes
