/*
 * Keeps the tunables of level play in front of a key-value store. The dead-end switch and the
 * per-level hint delays are read from the store on first use and then answered from memory, and
 * their setters write the store and the memory together. The suggestion values bypass that cache
 * and come from the store at each call.
 */
#include "play/PlaySettings.h"

#include <charconv>

#include "sdk/game/GameLog.h"

namespace tt::play {
namespace {

// Spaces at either end are dropped, then the whole rest must be one int: " 10 " gives 10, while
// "10s", "+5", an empty text or an overflowing number gives nothing.
std::optional<int> parseInt(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

}  // namespace

std::map<int, int> ParseLevelAutoHint(std::string_view text) {
    std::map<int, int> levels;
    std::size_t start = 0;
    // The test is <= so that a text ending in a comma still yields one last empty item, which has
    // no colon and is skipped.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        std::string_view item = text.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        std::size_t colon = item.find(':');
        bool twoParts =
            colon != std::string_view::npos && item.find(':', colon + 1) == std::string_view::npos;
        if (twoParts) {
            auto level = parseInt(item.substr(0, colon));
            auto seconds = parseInt(item.substr(colon + 1));
            if (!level || !seconds || levels.count(*level) != 0) {
                sdk::GameLog::Warning("LEVEL_AUTO_HINT: stopped at the item '" + std::string(item) +
                                      "'");
                break;
            }
            levels[*level] = *seconds;
        }
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return levels;
}

int PlaySettings::AUTO_HINT_FAIL() {
    // Negative marks "not read yet", so a negative stored value is not held and the store is asked
    // again on the next call.
    if (autoHintFail < 0) autoHintFail = store.getInt(kAutoHintFailKey, 0);
    return autoHintFail;
}

void PlaySettings::SetAUTO_HINT_FAIL(int value) {
    autoHintFail = value;
    store.setInt(kAutoHintFailKey, value);
}

int PlaySettings::AutoHintDelayFor(int level) {
    if (!autoHintLevels)
        autoHintLevels =
            ParseLevelAutoHint(store.getText(kLevelAutoHintKey, kLevelAutoHintDefault));
    auto found = autoHintLevels->find(level);
    return found == autoHintLevels->end() ? -1 : found->second;
}

void PlaySettings::SetLEVEL_AUTO_HINT(std::string_view text) {
    store.setText(kLevelAutoHintKey, text);
    // Parsed again at once, since a map already cached would otherwise keep answering with the old
    // delays.
    autoHintLevels = ParseLevelAutoHint(text);
}

PlaySettings::Suggestions PlaySettings::ReadSuggestions() const {
    Suggestions read;
    read.useSuggestPowerup = store.getInt(kUseSuggestPowerupKey, 0) != 0;
    read.suggestMoveCount = store.getInt(kCountSuggestHintKey, 3);
    read.suggestDelay = store.getInt(kTimeSuggestHintKey, 10);
    return read;
}

}  // namespace tt::play
