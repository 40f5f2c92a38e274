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
inline constexpr std::size_t kMaxTubeText = 255;        // the capacity is an 8-bit number
inline constexpr int kMaxLevelTubes = 64;               // the widest board any search handles
inline constexpr std::size_t kMaxLevelText = 16 * 1024;  // bytes

// What every reader of level texts (the game, each designers' tool command) holds to, before
// any parsing: at most kMaxLevelText bytes, one line, at most kMaxLevelTubes tubes, no tube
// text over kMaxTubeText characters, and at least one colour unit. The one-line reason a text
// breaks them, or empty when it keeps them all.
std::string LevelTextLimits(std::string_view text);

// Where the game can lay tubes out, per number of rows (index rows - 1): the longest row it
// can space, and the most tubes the whole board may hold.
struct LevelLayoutLimits {
    int rowTubes[kMaxLevelRows] = {0, 0, 0};
    int boardTubes[kMaxLevelRows] = {0, 0, 0};
};

// The game's gate for level texts (unlike ParseLevel, which accepts anything): refuses what
// LevelTextLimits refuses, more than three rows, or a unit code outside kColourCodes; with
// `layout`, also a row or a board larger than the game can lay out.
// `name` is how the error names the level, e.g. "Level/12".
LevelLoadResult LoadLevel(std::string_view name, std::string_view text,
                          const LevelLayoutLimits* layout = nullptr);

// A loaded level the player can finish: every colour fills exactly one tube (capacity units)
// and the hint search with its default budget does not give up. Empty, or the reason.
std::string PlayableReason(const LoadedLevel& level);

// Reads the whole file, then LoadLevel; a missing or unreadable file is an error too.
LevelLoadResult LoadLevelFile(std::string_view name, const std::filesystem::path& file);

}  // namespace tt::core
