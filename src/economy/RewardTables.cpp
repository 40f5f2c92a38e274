/*
 * Turns the text of the reward, unlock and catalogue tables into plain structs, and answers which
 * item comes next from a given level. The parsers share one path: split cuts the text into views,
 * csvInt reads the numbers, and a line with a bad number is logged and dropped while the rest
 * still load. The views point into the caller's text, so that text must outlive the parse; the
 * results hold no views. The idlist functions at the end keep sets of ids as comma-framed strings.
 */
#include "economy/RewardTables.h"

#include <algorithm>
#include <string>

#include "economy/DataManager.h"
#include "platform/foundation/csv/CsvReader.h"
#include "sdk/game/GameLog.h"

namespace tt::economy {
namespace {

using platform::csvInt;
using platform::trimCell;

// Yields at least one part, even for an empty text, and keeps empty parts: "a,,b" gives three.
// Callers rely on this when they take the first line without checking.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

// The lines after the header of a trimmed text.
std::vector<std::string_view> bodyLines(std::string_view text) {
    auto lines = split(trimCell(text), '\n');
    lines.erase(lines.begin());
    return lines;
}

// After an erase the search goes on from the same position, so several copies of the piece are
// removed in one pass: "Skin_12" becomes "12".
std::string withoutAll(std::string_view text, std::string_view piece) {
    std::string out(text);
    for (std::size_t at = out.find(piece); at != std::string::npos; at = out.find(piece, at))
        out.erase(at, piece.size());
    return out;
}

}  // namespace

TypeBuff DataResource::typeBuff() const {
    return DataManager::GetTypeBuffByTypeResource(typeResource);
}

// The pointer leads into rows, so a later add can leave it dangling; read the level at once.
const int* LevelUnlockMap::find(int id) const {
    for (const auto& [key, level] : rows)
        if (key == id) return &level;
    return nullptr;
}

bool LevelUnlockMap::add(int id, int level) {
    if (find(id) != nullptr) return false;
    rows.emplace_back(id, level);
    return true;
}

UnlockProgressTables ParseUnlockProgress(std::string_view text) {
    UnlockProgressTables tables;
    for (std::string_view raw : bodyLines(text)) {
        std::string_view line = trimCell(raw);
        auto fields = split(line, ',');
        if (fields.size() != 2) continue;
        const std::string_view item = fields[1];
        // An item holding both marks counts as a skin. A line "12,Skin_3" ends up in skins as id 3
        // with level 12.
        const bool skin = item.find("Skin_") != std::string_view::npos;
        const bool theme = !skin && item.find("Theme_") != std::string_view::npos;
        if (!skin && !theme) {
            sdk::GameLog::Error("UnlockProgress: no skin or theme in the line '" +
                                std::string(line) + "'");
            continue;
        }
        const std::string idText = withoutAll(item, skin ? "Skin_" : "Theme_");
        auto level = csvInt(fields[0]);
        auto id = csvInt(idText);
        if (!level || !id) {
            sdk::GameLog::Error("UnlockProgress: the line '" + std::string(line) +
                                "' has a bad number; skipped");
            continue;
        }
        LevelUnlockMap& map = skin ? tables.skins : tables.themes;
        if (!map.add(*id, *level))
            sdk::GameLog::Error((skin ? "Dupple skin" : "Dupple theme") + std::to_string(*id));
    }
    return tables;
}

std::vector<DataGiftBox> ParseRewardBoxes(std::string_view text, std::string_view origin) {
    std::vector<DataGiftBox> boxes;
    for (std::string_view raw : bodyLines(text)) {
        std::string_view line = trimCell(raw);
        if (line.empty()) continue;
        auto fields = split(line, ',');
        // With a field count other than two this box is stored as it is, with chest number 0 and
        // no items, so it still takes its place in the list.
        DataGiftBox box;
        if (fields.size() == 2) {
            auto number = csvInt(fields[0]);
            if (!number) {
                sdk::GameLog::Error(std::string(origin) + ": the box line '" + std::string(line) +
                                    "' has no chest number; skipped");
                continue;
            }
            box.numberChest = *number;
            for (std::string_view piece : split(trimCell(fields[1]), '|')) {
                std::string_view item = trimCell(piece);
                if (item.empty()) continue;
                auto parts = split(item, ':');
                DataResource resource;
                // An item without exactly one colon skips this block and is added as None with
                // amount 0. For "Coin:50|Hint:1" the box gets two resources, 50 and 1.
                if (parts.size() == 2) {
                    resource.typeResource = DataManager::GetTypeResourceByString(parts[0]);
                    auto amount = csvInt(parts[1]);
                    if (!amount || *amount <= 0) {
                        sdk::GameLog::Error(std::string(origin) + ": the item '" +
                                            std::string(item) +
                                            "' has no positive amount; skipped");
                        continue;
                    }
                    resource.number = *amount;
                }
                box.dataResources.push_back(resource);
            }
        }
        boxes.push_back(std::move(box));
    }
    return boxes;
}

std::vector<DataUnlockLevel> ParseCatalogue(std::string_view text, std::string_view origin) {
    std::vector<DataUnlockLevel> list;
    // The text is not trimmed here, so the header must be its very first line; blank lines still
    // count, which keeps n + 1 equal to the line number in the text.
    auto lines = split(text, '\n');
    std::vector<std::string_view> header;
    for (std::string_view cell : split(lines.front(), ',')) header.push_back(trimCell(cell));
    for (std::size_t n = 1; n < lines.size(); ++n) {
        if (trimCell(lines[n]).empty()) continue;
        auto cells = split(lines[n], ',');
        DataUnlockLevel entry;
        bool ok = true;
        for (std::size_t j = 0; j < cells.size() && j < header.size(); ++j) {
            // Columns are matched by header name. Under "ID,Name,Card" the row "7,x,3" gives id 7
            // and level 3; a row too short to reach a column leaves that field at 0.
            int* field = header[j] == "ID" ? &entry.id : header[j] == "Card" ? &entry.level : nullptr;
            if (field == nullptr) continue;
            auto value = csvInt(cells[j]);
            if (!value) {
                ok = false;
                break;
            }
            *field = *value;
        }
        if (!ok) {
            sdk::GameLog::Error(std::string(origin) + ": line " + std::to_string(n + 1) +
                                " has an ID or Card that is not a whole number; skipped");
            continue;
        }
        list.push_back(entry);
    }
    SortLevelUnlock(list);
    return list;
}

// The inner loop starts at 0 and not at i + 1, which is what makes this comparison sort upwards.
// For a:2, b:2, c:1 the result is c, b, a, while a stable sort would give c, a, b, so a library
// sort would change the order of ties.
void SortLevelUnlock(std::vector<DataUnlockLevel>& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t j = 0; j < list.size(); ++j)
            if (list[i].level < list[j].level) std::swap(list[i], list[j]);
}

UnlockStep GetDataUnlockByLevel(const LevelUnlockMap& map, int level,
                                const std::function<bool(int)>& checkOwn) {
    UnlockStep step;
    for (const auto& [id, unlockLevel] : map.entries()) {
        // A y of 0 means nothing found yet, and the strict comparison keeps the earlier entry on a
        // tie. With ids 2, 3, 4 at levels 5, 10, 15 and level 10, the step is x 5, y 10, z 3; if 3
        // is owned, it is y 15, z 4. An empty checkOwn treats no item as owned.
        if (unlockLevel >= level && !(checkOwn && checkOwn(id)) &&
            (step.y <= 0 || unlockLevel < step.y)) {
            step.y = unlockLevel;
            step.z = id;
        }
        if (unlockLevel < level && (step.x < 1 || step.x < unlockLevel)) step.x = unlockLevel;
    }
    return step;
}

namespace idlist {

// The commas on both sides stop partial matches: id 1 is not found in ",0,12,".
bool Contains(std::string_view list, int id) {
    return list.find("," + std::to_string(id) + ",") != std::string_view::npos;
}

std::string Append(std::string_view list, int id) {
    // Starting from kEmpty keeps out non-empty, which out.back() needs, and gives the first id its
    // leading comma. Duplicates are not checked here; callers test with Contains first.
    std::string out(list.empty() ? kEmpty : list);
    // An edited list without its closing comma would glue the new id to the last one.
    if (out.back() != ',') out += ',';
    return out + std::to_string(id) + ",";
}

}  // namespace idlist

}  // namespace tt::economy
