/*
 * Builds campaign levels by drawing pseudo-random boards and keeping the first that a search
 * proves solvable and long enough. campaignShape turns a level number into a shape, levelSeed
 * mixes number and attempt into a seed, and drawLevel turns both into level text. That text is
 * parsed back and given to findShortestSolution, whose moves are stored as the solution. No state
 * is kept between calls, so a number gives the same level again.
 */
#include "tools/level/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include "core/Board.h"
#include "core/ColourCodes.h"
#include "tools/level/ShortestSolution.h"

namespace tt::tools {

namespace {

struct Band {
    int first;  // first level of the band
    int last;   // last level of the band
    int capacity;
    int fromColours;  // colours at the band's first level
    int toColours;    // colours at its last level
};

// Units on the board (colours x capacity) keep rising across band edges: 44 -> 45, 65 -> 66.
constexpr Band kBands[] = {
    {2, 150, 4, 2, 11},
    {151, 320, 5, 9, 13},
    {321, 499, 6, 11, 14},
};

}  // namespace

std::uint64_t levelSeed(int level, int attempt) {
    // Unsigned arithmetic wraps, so a pair gives the same seed on every platform; changing a
    // constant here changes the generated levels.
    std::uint64_t z = static_cast<std::uint64_t>(level) * 0x9E3779B97F4A7C15ull +
                      static_cast<std::uint64_t>(attempt) + 1;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::string drawLevel(const LevelShape& shape, std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    // A different choice of colours from level to level.
    std::string codes(core::kColourCodes);
    // These swaps use up draws before the units are shuffled, so changing the length of
    // kColourCodes or the order of the two shuffles changes the boards that the same seeds give.
    for (std::size_t k = codes.size(); k > 1; --k) {
        std::swap(codes[k - 1], codes[static_cast<std::size_t>(rng() % k)]);
    }
    std::vector<char> units;
    for (int c = 0; c < shape.colours; ++c) {
        units.insert(units.end(), static_cast<std::size_t>(shape.capacity),
                     codes[static_cast<std::size_t>(c)]);
    }
    // Our own Fisher-Yates, so the levels do not depend on the standard library's shuffle.
    for (std::size_t k = units.size(); k > 1; --k) {
        std::swap(units[k - 1], units[static_cast<std::size_t>(rng() % k)]);
    }
    const int tubes = shape.colours + shape.empties;
    // Rounds up: 16 tubes in 3 rows give 18 / 3 = 6 a row, so '|' comes before tubes 6 and 12 and
    // ';' before the others after tube 0.
    const int perRow = (tubes + shape.rows - 1) / shape.rows;
    std::string text;
    for (int t = 0; t < tubes; ++t) {
        if (t > 0) {
            text += t % perRow == 0 ? '|' : ';';
        }
        if (t < shape.colours) {
            text.append(units.begin() + t * shape.capacity,
                        units.begin() + (t + 1) * shape.capacity);
        }
    }
    return text;
}

// A level worth playing: no tube starts finished and it takes a few pours.
bool worthPlaying(const core::Board& board, std::size_t par) {
    for (const auto& tube : board.tubes) {
        if (!tube.isEmpty() && tube.isDone()) {
            return false;
        }
    }
    return par >= 3;
}

LevelShape campaignShape(int level) {
    LevelShape shape;
    const Band* band = &kBands[0];
    for (const auto& b : kBands) {
        if (level >= b.first) {
            band = &b;
        }
    }
    // Levels outside the bands take the nearest edge: 500 and up count as 499, and 1 counts as 2.
    const int clamped = std::clamp(level, band->first, band->last);
    const int span = band->last - band->first;
    shape.capacity = band->capacity;
    // The first band climbs fast and then levels off (new players learn quickly); the later bands
    // climb evenly.
    const double t = static_cast<double>(clamped - band->first) / std::max(1, span);
    const double progress = band == &kBands[0] ? std::sqrt(t) : t;
    // The tiny addend keeps a product just under a whole number from being cut to one less. Level
    // 76: t = 74 / 148 = 0.5, its root is about 0.707, times 9 is cut to 6, so 2 + 6 = 8 colours.
    shape.colours = band->fromColours +
                    static_cast<int>((band->toColours - band->fromColours) * progress + 1e-9);
    shape.empties = level < 30 ? 3 : 2;
    const int tubes = shape.colours + shape.empties;
    shape.rows = std::min(3, (tubes + 5) / 6);
    return shape;
}

std::optional<GeneratedLevel> generateCampaignLevel(int level) {
    GeneratedLevel out;
    out.number = level;
    if (level == 1) {
        out.text = kTutorialLevel;
        // No tutorial tube starts empty, hence 0 empties. worthPlaying is not asked, as two pours
        // would fail its minimum of three.
        out.shape = {2, 4, 0, 1};
        const auto shortest = findShortestSolution(core::ParseLevel(out.text));
        if (shortest.verdict != ShortestSolution::Verdict::Solved) {
            return std::nullopt;
        }
        out.solution = shortest.moves;
        return out;
    }
    if (level < 1) {
        return std::nullopt;
    }
    out.shape = campaignShape(level);
    // A draw is dropped when it is unsolvable, too large for the search to decide or not worth
    // playing; after 200 draws the level is given up.
    for (int attempt = 0; attempt < 200; ++attempt) {
        out.seed = levelSeed(level, attempt);
        out.text = drawLevel(out.shape, out.seed);
        const core::Board board = core::ParseLevel(out.text);
        const auto shortest = findShortestSolution(board);
        if (shortest.verdict == ShortestSolution::Verdict::Solved &&
            worthPlaying(board, shortest.moves.size())) {
            out.solution = shortest.moves;
            return out;
        }
    }
    return std::nullopt;
}

std::string formatSolution(const std::vector<core::PourMove>& moves) {
    std::string text;
    for (const auto& move : moves) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::to_string(move.from) + '>' + std::to_string(move.to);
    }
    return text;
}

std::optional<std::vector<core::PourMove>> parseSolution(const std::string& text) {
    std::vector<core::PourMove> moves;
    std::istringstream in(text);
    std::string item;
    while (in >> item) {
        const auto arrow = item.find('>');
        if (arrow == std::string::npos || arrow == 0 || arrow + 1 == item.size()) {
            return std::nullopt;
        }
        try {
            std::size_t used = 0;
            const int from = std::stoi(item.substr(0, arrow), &used);
            // stoi stops at the first character that does not fit a number, so the length it used
            // must match: "1x>2" uses 1 of 2 characters and is refused.
            if (used != arrow) {
                return std::nullopt;
            }
            const int to = std::stoi(item.substr(arrow + 1), &used);
            if (used != item.size() - arrow - 1) {
                return std::nullopt;
            }
            moves.push_back({from, to, 0});
        } catch (const std::exception&) {
            // stoi throws when it finds no number or one too large for an int.
            return std::nullopt;
        }
    }
    return moves;
}

}  // namespace tt::tools
