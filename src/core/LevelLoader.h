#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Board.h"

namespace tt::core {

// A level the game may play.
struct LoadedLevel {
    Board board;
    std::vector<int> rows;  // tubes per row, top row first
};

struct LevelLoadResult {
    std::optional<LoadedLevel> level;
    std::string error;  // set when level is empty: names the level and the reason

    explicit operator bool() const { return level.has_value(); }
};

inline constexpr int kMaxLevelRows = 3;
inline constexpr std::size_t kMaxTubeText = 255;

// The game's gate for level texts (unlike ParseLevel, which accepts anything): refuses more
// than three rows, a tube text longer than 255 characters, or a unit code outside kColourCodes.
// `name` is how the error names the level, e.g. "Level/12".
LevelLoadResult LoadLevel(std::string_view name, std::string_view text);

// Reads the whole file, then LoadLevel; a missing or unreadable file is an error too.
LevelLoadResult LoadLevelFile(std::string_view name, const std::filesystem::path& file);

}  // namespace tt::core
