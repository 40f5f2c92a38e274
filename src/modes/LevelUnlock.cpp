/*
 * Holds campaign progress in the store with a cache in front. Once filled, the cache answers get
 * by itself; set may lower progress, while Advance goes back to the store and takes the maximum.
 */
#include "modes/LevelUnlock.h"

#include <algorithm>

#include "core/LevelNumber.h"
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
        if (stored > core::kMaxLevelNumber) {
            sdk::GameLog::Warning("LEVEL_UNLOCK holds " + std::to_string(stored) +
                                  ", reading it as " + std::to_string(core::kMaxLevelNumber));
            stored = core::kMaxLevelNumber;
        }
        // A corrected value goes into the cache alone; the store keeps what it held until set or
        // Advance writes.
        cache = stored;
    }
    return cache;
}

void LevelUnlock::set(int level) {
    if (level < 1) {
        sdk::GameLog::Warning("LEVEL_UNLOCK " + std::to_string(level) + " refused");
        return;
    }
    level = core::ClampLevelNumber(level);
    cache = level;
    store.setInt(kLevelUnlockKey, level);
}

}  // namespace tt::modes

namespace tt::modes {

void LevelUnlock::Advance(int level) {
    const int stored = store.getInt(kLevelUnlockKey, 1);
    const int reached = core::ClampLevelNumber(std::max({stored, level, 1}));
    cache = reached;
    // A missing key is written even when reached equals the default 1, so the store then has an
    // explicit entry.
    if (reached != stored || !store.has(kLevelUnlockKey)) store.setInt(kLevelUnlockKey, reached);
}

}  // namespace tt::modes
