/*
 * Deals shuffled colour units into tubes and joins them as level text, using a generator seeded on
 * entry, so equal arguments repeat the result within one standard library.
 */
#include "reference/RandomBoards.h"

#include <algorithm>
#include <random>
#include <vector>

#include "core/ColourCodes.h"

namespace tt::reference {

std::string randomLevel(std::uint64_t seed, const RandomBoardShape& shape) {
    std::mt19937_64 rng(seed);
    std::vector<char> units;
    for (int c = 0; c < shape.colours; ++c) {
        units.insert(units.end(), static_cast<std::size_t>(shape.capacity),
                     core::kColourCodes[static_cast<std::size_t>(c)]);
    }
    std::shuffle(units.begin(), units.end(), rng);
    const int tubeCount = shape.colours + shape.empties;
    std::vector<std::string> tubes(static_cast<std::size_t>(tubeCount));
    if (shape.ragged) {
        for (char unit : units) {
            std::size_t at = 0;
            do {
                // Draws again while the chosen tube is full. With empties at zero or more, the
                // tubes have room for all units together, so one with space remains for the unit
                // in hand.
                at = static_cast<std::size_t>(rng() % static_cast<std::uint64_t>(tubeCount));
            } while (static_cast<int>(tubes[at].size()) >= shape.capacity);
            tubes[at].push_back(unit);
        }
    } else {
        for (std::size_t k = 0; k < units.size(); ++k) {
            tubes[k / static_cast<std::size_t>(shape.capacity)].push_back(units[k]);
        }
    }
    // Pad the first tube so the text states the capacity even when no tube is full.
    tubes[0].resize(static_cast<std::size_t>(shape.capacity), '-');
    // Rounds up, so the last row may be shorter: 10 tubes in 3 rows give (10 + 2) / 3 = 4 per row,
    // laid out as 4, 4 and 2.
    const int perRow = (tubeCount + shape.rows - 1) / shape.rows;
    std::string text;
    for (int t = 0; t < tubeCount; ++t) {
        if (t > 0) {
            text += t % perRow == 0 ? '|' : ';';
        }
        text += tubes[static_cast<std::size_t>(t)];
    }
    return text;
}

RandomBoardShape randomShape(std::uint64_t seed) {
    // The xor gives a different generator seed from the one randomLevel uses for the same number.
    std::mt19937_64 rng(seed ^ 0x5eedULL);
    RandomBoardShape shape;
    shape.colours = 8 + static_cast<int>(rng() % 7);
    shape.capacity = 3 + static_cast<int>(rng() % 4);
    shape.empties = 1 + static_cast<int>(rng() % 3);
    shape.rows = 1 + static_cast<int>(rng() % 3);
    shape.ragged = rng() % 4 == 0;
    return shape;
}

}  // namespace tt::reference
