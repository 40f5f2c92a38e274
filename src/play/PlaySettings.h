#pragma once

// The tunable settings of level play, read from the key-value store (the remote
// configuration writes the same keys). One instance belongs to the level controller.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/store/KeyValueStore.h"

namespace tt::play {

inline constexpr std::string_view kAutoHintFailKey = "AUTO_HINT_FAIL";
inline constexpr std::string_view kLevelAutoHintKey = "LEVEL_AUTO_HINT";
inline constexpr std::string_view kUseSuggestPowerupKey = "USE_SUGGEST_POWERUP";
inline constexpr std::string_view kCountSuggestHintKey = "COUNT_SUGGEST_HINT";
inline constexpr std::string_view kTimeSuggestHintKey = "TIME_SUGGEST_HINT";
inline constexpr std::string_view kLevelAutoHintDefault = "2:10,3:15";

// "level:seconds" items separated by ','. An item that is not two parts is skipped; a number
// that does not parse, or a level given twice, stops the parse (what was read stays).
std::map<int, int> ParseLevelAutoHint(std::string_view text);

class PlaySettings {
public:
    explicit PlaySettings(platform::KeyValueStore& store) : store(store) {}

    // Above 0 turns the dead-end check on. Read once, then cached.
    int AUTO_HINT_FAIL();
    void SetAUTO_HINT_FAIL(int value);

    // Seconds of the automatic hint on a campaign level, or -1 for none.
    int AutoHintDelayFor(int level);
    void SetLEVEL_AUTO_HINT(std::string_view text);

    struct Suggestions {
        bool useSuggestPowerup = false;
        int suggestMoveCount = 3;
        int suggestDelay = 10;
    };
    // Read at every level set-up.
    Suggestions ReadSuggestions() const;

private:
    platform::KeyValueStore& store;
    int autoHintFail = -1;
    std::optional<std::map<int, int>> autoHintLevels;
};

}  // namespace tt::play
