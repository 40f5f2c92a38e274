#pragma once

#include <cstdint>

namespace tt::core {

// One move between two tubes of a board, by index. `count` is filled in when the move is
// applied: the units a pour moved (the level history stores a drain as a negative count).
struct PourMove {
    std::int32_t from = 0;
    std::int32_t to = 0;
    std::int32_t count = 0;

    friend bool operator==(const PourMove&, const PourMove&) = default;
};

}  // namespace tt::core
