#pragma once

// The campaign progress: the highest campaign level the player may play, under "LEVEL_UNLOCK".
// Read through a cache; a stored value below 1 (a bad write) reads as 1. Wins raise it
// through Advance, which looks at the store first, so progress only ever grows. A value past the last
// level number reads as the last.

#include <string_view>

#include "platform/foundation/store/KeyValueStore.h"

namespace tt::modes {

inline constexpr std::string_view kLevelUnlockKey = "LEVEL_UNLOCK";

class LevelUnlock {
public:
    explicit LevelUnlock(platform::KeyValueStore& store) : store(store) {}

    int get();
    void set(int level);
    // Raises progress to at least `level`, never lowering it: another writer (a second game, the
    // designers' tool) may have moved the stored value past this process's cache, so the value
    // written is the larger of the stored one and `level`, and the cache follows it.
    void Advance(int level);

private:
    platform::KeyValueStore& store;
    int cache = -1;
};

}  // namespace tt::modes
