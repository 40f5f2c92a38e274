#include "modes/LevelUnlock.h"

#include <algorithm>

#include "sdk/game/GameLog.h"

namespace tt::modes {

int LevelUnlock::get() {
    if (cache < 1) {
        int stored = store.getInt(kLevelUnlockKey, 1);
        if (stored < 1) {
            sdk::GameLog::Warning("LEVEL_UNLOCK holds " + std::to_string(stored) +
                                  ", reading it as 1");
            stored = 1;
        }
        cache = stored;
    }
    return cache;
}

void LevelUnlock::set(int level) {
    if (level < 1) {
        sdk::GameLog::Warning("LEVEL_UNLOCK " + std::to_string(level) + " refused");
        return;
    }
    cache = level;
    store.setInt(kLevelUnlockKey, level);
}

}  // namespace tt::modes

namespace tt::modes {

void LevelUnlock::Advance(int level) {
    const int stored = store.getInt(kLevelUnlockKey, 1);
    const int reached = std::max({stored, level, 1});
    cache = reached;
    if (reached != stored || !store.has(kLevelUnlockKey)) store.setInt(kLevelUnlockKey, reached);
}

}  // namespace tt::modes
