#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/BeakerModel.h"

namespace tt::core {

// A level's board: its tubes in reading order (a tube's index is its identity everywhere) and
// the capacity they all share. Plain value: copying a board copies its tubes.
struct Board {
    std::uint8_t capacity = 0;
    std::vector<BeakerModel> tubes;  // each tube carries `capacity`

    int size() const { return static_cast<int>(tubes.size()); }
    BeakerModel& operator[](int index) { return tubes[static_cast<std::size_t>(index)]; }
    const BeakerModel& operator[](int index) const {
        return tubes[static_cast<std::size_t>(index)];
    }

    // Appends an empty tube of this board's capacity (the AddTube power-up); returns its index.
    int AddEmptyTube();

    friend bool operator==(const Board&, const Board&) = default;
};

// The level string: rows split by '|', tubes split by ';', each tube bottom first.
// Accepts any text; the capacity is the longest untrimmed tube text (kept at most 255).
Board ParseLevel(std::string_view text);

// Number of tubes in each row of a level text, as the level controller lays them out.
std::vector<int> RowSizes(std::string_view text);

// The win test: every tube is empty or full of one colour.
bool AllDone(const Board& board);
// Ordered pairs (i, j), i != j, where tube i can pour into tube j.
std::int32_t CountLegalMoves(const Board& board);
// No legal pour (a drain may still be possible).
bool IsStuck(const Board& board);

}  // namespace tt::core
