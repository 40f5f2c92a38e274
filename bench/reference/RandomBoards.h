#pragma once

#include <cstdint>
#include <string>

namespace tt::reference {

// Seeded random level texts: `colours` colours of `capacity` units each, shuffled over
// colours + empties tubes laid out in `rows` rows. When `ragged`, tubes are filled unevenly
// (any tube may hold 0..capacity units) instead of every coloured tube being full.
struct RandomBoardShape {
    int colours = 8;
    int capacity = 4;
    int empties = 2;
    int rows = 1;
    bool ragged = false;
};

std::string randomLevel(std::uint64_t seed, const RandomBoardShape& shape);

// A shape in the ranges the game ships: 8-14 colours, capacity 3-6, 1-3 empty tubes, 1-3 rows.
RandomBoardShape randomShape(std::uint64_t seed);

}  // namespace tt::reference
