#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Board.h"
#include "core/PourMove.h"

namespace tt::tools {

// The shape of one campaign level: what makes it harder.
struct LevelShape {
    int colours = 2;
    int capacity = 4;
    int empties = 2;
    int rows = 1;
};

struct GeneratedLevel {
    int number = 0;
    LevelShape shape;
    std::string text;  // the level string, as shipped
    std::vector<core::PourMove>
        solution;            // a shortest solution, in play order (its size is the par)
    std::uint64_t seed = 0;  // the draw that gave this level
};

// Campaign levels rise smoothly: colours grow within each capacity band, capacity steps 4, 5, 6
// with colours stepping back a little, a third empty tube helps only the first levels, and the
// rows follow from the tube count (at most six tubes a row, three rows).
LevelShape campaignShape(int level);

// Level 1 is the guided tutorial (fixed); the others are drawn from a seed made of the level
// number, redrawn until a complete search proves the level solvable. Same number, same level.
std::optional<GeneratedLevel> generateCampaignLevel(int level);

// Level 1's board: only tube 0 is lifted, its top pair goes onto tube 1, then the rest onto tube 2.
inline constexpr const char* kTutorialLevel = "2211;11--;22--";

// The draw behind every generated level: a fixed mix of a number and an attempt.
std::uint64_t levelSeed(int number, int attempt);
// Units of `shape` shuffled by `seed` into its tubes and rows; empty tubes last.
std::string drawLevel(const LevelShape& shape, std::uint64_t seed);
// No tube starts finished and it takes at least three pours.
bool worthPlaying(const core::Board& board, std::size_t par);

// "0>1 0>2": a solution as the par file keeps it.
std::string formatSolution(const std::vector<core::PourMove>& moves);
std::optional<std::vector<core::PourMove>> parseSolution(const std::string& text);

}  // namespace tt::tools
