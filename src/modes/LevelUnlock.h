#pragma once

// The campaign progress: the highest campaign level the player may play, under "LEVEL_UNLOCK".
// Read through a cache; a stored value below 1 (a bad write) reads as 1.

#include <string_view>

#include "platform/foundation/store/KeyValueStore.h"

namespace tt::modes {

inline constexpr std::string_view kLevelUnlockKey = "LEVEL_UNLOCK";

class LevelUnlock {
public:
    explicit LevelUnlock(platform::KeyValueStore& store) : store(store) {}

    int get();
    void set(int level);

private:
    platform::KeyValueStore& store;
    int cache = -1;
};

}  // namespace tt::modes
