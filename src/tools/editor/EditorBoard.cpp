/*
 * Keeps the palette and the tubes in step while the designer edits, and converts the board to and
 * from level text. Units are stored as palette positions, so a change to the palette's order has
 * to be carried into every tube. Single edits check their indexes and refuse bad ones, while
 * LoadText checks a whole text before handing it to Set.
 */
#include "tools/editor/EditorBoard.h"

#include <algorithm>
#include <map>

#include "core/Board.h"
#include "core/LevelLoader.h"
#include "tools/LevelCodes.h"

namespace tt::tools {

namespace {
constexpr const char* kLoadFailed = "Couldn't load the configuration (beakers) from the given file.";
}

EditorBoard::EditorBoard(std::vector<ColorSampleData> palette) : colours(std::move(palette)) {
    if (colours.size() > static_cast<std::size_t>(kMaxColours)) {
        colours.resize(static_cast<std::size_t>(kMaxColours));
    }
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i].id = static_cast<int>(i);
}

EditorResult EditorBoard::AddSample(ColorSampleData colour) {
    if (colours.size() >= static_cast<std::size_t>(kMaxColours)) {
        return {false, "A level can use at most " + std::to_string(kMaxColours) +
                           " colours (codes 0-9 and a-e)."};
    }
    // The size before the push is the index the colour is about to get, which keeps id equal to
    // position.
    colour.id = static_cast<int>(colours.size());
    colours.push_back(colour);
    return {};
}

void EditorBoard::SetSampleColour(int id, ColorSampleData colour) {
    if (!HasSample(id)) return;
    colour.id = id;
    colours[static_cast<std::size_t>(id)] = colour;
}

void EditorBoard::DeleteSample(int id) {
    if (!HasSample(id)) return;
    colours.erase(colours.begin() + id);
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i].id = static_cast<int>(i);
    for (auto& tube : beakers) {
        // The deleted units must go before the shift. With sample 1 deleted, a tube 0,1,2 becomes
        // 0,2 and then 0,1; shifting first would turn the 2 into a 1 and erase it too.
        std::erase(tube, id);
        for (int& unit : tube) {
            if (unit > id) --unit;
        }
    }
}

int EditorBoard::AddTube() {
    if (beakers.size() >= static_cast<std::size_t>(kMaxTubes)) return -1;
    beakers.emplace_back();
    return static_cast<int>(beakers.size()) - 1;
}

void EditorBoard::DeleteTube(int tube) {
    if (validTube(tube)) beakers.erase(beakers.begin() + tube);
}

bool EditorBoard::AddColor(int tube, int sample) {
    if (!validTube(tube) || !HasSample(sample)) return false;
    auto& units = beakers[static_cast<std::size_t>(tube)];
    if (static_cast<int>(units.size()) >= maxCapacity) return false;
    units.push_back(sample);
    return true;
}

void EditorBoard::Fill(int tube, int sample) {
    // AddColor does all the work and ends the loop by refusing: at once for an unknown tube or
    // sample, otherwise when the tube is full.
    while (AddColor(tube, sample)) {
    }
}

bool EditorBoard::SetUnit(int tube, int unit, int sample) {
    if (!validTube(tube) || !HasSample(sample)) return false;
    auto& units = beakers[static_cast<std::size_t>(tube)];
    if (unit < 0 || unit >= static_cast<int>(units.size())) return false;
    units[static_cast<std::size_t>(unit)] = sample;
    return true;
}

bool EditorBoard::RemoveTop(int tube) {
    if (!validTube(tube) || beakers[static_cast<std::size_t>(tube)].empty()) return false;
    beakers[static_cast<std::size_t>(tube)].pop_back();
    return true;
}

void EditorBoard::SetCapacity(int capacity) {
    maxCapacity = std::clamp(capacity, kMinCapacity, kMaxCapacity);
    for (auto& tube : beakers) {
        if (static_cast<int>(tube.size()) > maxCapacity) {
            // The back of a tube is its top, so shrinking the vector keeps the lowest units.
            tube.resize(static_cast<std::size_t>(maxCapacity));
        }
    }
}

void EditorBoard::Set(std::vector<std::vector<int>> newTubes, int newCapacity) {
    // Units are taken as given: each must be a position in the palette, since CodeOf gives '\0'
    // for a position without a code.
    beakers = std::move(newTubes);
    SetCapacity(newCapacity);
}

// With capacity 4, the tubes {0,1}, {1} and {} give "01--;1;", so an empty tube after the first
// leaves nothing behind its semicolon.
std::string EditorBoard::GetTextData(std::vector<std::string>* warnings) const {
    std::string text;
    std::map<int, int> counts;
    for (std::size_t t = 0; t < beakers.size(); ++t) {
        if (t > 0) text += ';';
        for (int unit : beakers[t]) {
            text += CodeOf(unit);
            ++counts[unit];
        }
        if (t == 0) {
            // The first tube states the capacity, so a board with no full tube keeps it.
            for (int n = static_cast<int>(beakers[t].size()); n < maxCapacity; ++n) text += '-';
        }
    }
    if (warnings != nullptr) {
        for (const auto& [position, count] : counts) {
            // The capacity is never below 1, so the remainder is always defined.
            if (count % maxCapacity != 0) {
                warnings->push_back("Error " + std::to_string(position) + " : " +
                                    std::to_string(count) + " , maxCapacityTarget " +
                                    std::to_string(maxCapacity));
            }
        }
    }
    return text;
}

EditorResult EditorBoard::LoadText(std::string_view text) {
    const core::LevelLoadResult loaded = core::LoadLevel("the file", text);
    if (!loaded) return {false, std::string(kLoadFailed) + "\n" + loaded.error};
    const core::Board& board = loaded.level->board;
    const int capacity = board.capacity;
    // Refused here because SetCapacity would clamp silently: a capacity of 12 would become 10 and
    // cut the units above that.
    if (capacity < kMinCapacity || capacity > kMaxCapacity) {
        return {false, std::string(kLoadFailed) + "\nThe capacity " + std::to_string(capacity) +
                           " is outside " + std::to_string(kMinCapacity) + " to " +
                           std::to_string(kMaxCapacity) + "."};
    }
    if (board.size() > kMaxTubes) {
        return {false, std::string(kLoadFailed) + "\nThe editor holds at most " +
                           std::to_string(kMaxTubes) + " tubes."};
    }
    // Built aside so that a refusal halfway through leaves the current tubes untouched.
    std::vector<std::vector<int>> read;
    for (const auto& tube : board.tubes) {
        std::vector<int> units;
        for (char code : tube.units()) {
            const int position = PositionOfCode(code);
            // One test covers two cases: a code the game does not know gives -1, and a known one
            // may lie beyond a shorter palette.
            if (!HasSample(position)) {
                return {false, std::string(kLoadFailed) + "\nThe palette has no colour for '" +
                                   std::string(1, code) + "'."};
            }
            units.push_back(position);
        }
        read.push_back(std::move(units));
    }
    Set(std::move(read), capacity);
    return {};
}

}  // namespace tt::tools
