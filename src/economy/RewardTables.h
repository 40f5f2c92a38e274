#pragma once

// The shipped reward and catalogue tables and their line rules: reward boxes (chests and gift
// boxes), the level at which each skin and theme unlocks, and the skin/theme catalogues. Plain
// parsing, no store and no files: the DataManager and the catalogue load the texts.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/EconomyTypes.h"

namespace tt::economy {

// One item of a box: a resource and its amount.
struct DataResource {
    TypeResource typeResource = TypeResource::None;
    int number = 0;
    TypeBuff typeBuff() const;
    bool operator==(const DataResource&) const = default;
};

// A reward box: the contents of a chest or a gift box, in file order.
struct DataGiftBox {
    int numberChest = 0;
    std::vector<DataResource> dataResources;
    bool operator==(const DataGiftBox&) const = default;
};

// A skin or theme id with its card number (catalogues) or unlock level (level-mode lists).
struct DataUnlockLevel {
    int id = 0;
    int level = 0;
    bool operator==(const DataUnlockLevel&) const = default;
};

// Item id -> unlock level, in file order; the first entry of an id is the one kept.
class LevelUnlockMap {
public:
    const std::vector<std::pair<int, int>>& entries() const { return rows; }
    // The unlock level of id, or nullptr.
    const int* find(int id) const;
    // False (nothing changed) when id is present already.
    bool add(int id, int level);
    bool empty() const { return rows.empty(); }

private:
    std::vector<std::pair<int, int>> rows;
};

struct UnlockProgressTables {
    LevelUnlockMap skins;
    LevelUnlockMap themes;
};

// "level,Skin_<id>" / "level,Theme_<id>" lines under a header. Lines without exactly two
// fields are ignored; bad numbers, unknown items and repeated ids are logged and skipped.
UnlockProgressTables ParseUnlockProgress(std::string_view text);

// "numberChest,Name:amount|Name:amount" lines under a header. A line with another number of
// fields is an empty box. Items that name no resource grant nothing; an amount that does not
// parse or is not positive is dropped with a log line (it would take coins or power-ups away);
// a line whose chest number does not parse is dropped with a log line.
std::vector<DataGiftBox> ParseRewardBoxes(std::string_view text, std::string_view origin);

// A catalogue: header with "ID" and "Card" in any order, one entry per row, sorted with
// SortLevelUnlock. Cells past the header are ignored, blank lines add nothing, and a row whose
// ID or Card cell is not a whole number is skipped with a log line.
std::vector<DataUnlockLevel> ParseCatalogue(std::string_view text, std::string_view origin);

// Ascending by level with the game's fixed exchange order (not stable): ties come out in the
// order players have always seen them.
void SortLevelUnlock(std::vector<DataUnlockLevel>& list);

// The next item to unlock from `level`: x the highest unlock level below it (0 if none), y the
// lowest unlock level at or above it among items not owned (0 if none), z that item (-1).
struct UnlockStep {
    int x = 0;
    int y = 0;
    int z = -1;
    bool operator==(const UnlockStep&) const = default;
};
UnlockStep GetDataUnlockByLevel(const LevelUnlockMap& map, int level,
                                const std::function<bool(int)>& checkOwn);

// Id lists of the store: ",0," grown by appending "id,".
namespace idlist {
inline constexpr std::string_view kEmpty = ",0,";
bool Contains(std::string_view list, int id);
std::string Append(std::string_view list, int id);
}  // namespace idlist

}  // namespace tt::economy
