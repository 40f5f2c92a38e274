/*
 * Turns a level text into a board the game may play, or into a one-line reason for refusing it.
 * Control runs from LoadLevelFile into LoadLevel, which applies LevelTextLimits first, then checks
 * the rows, the unit codes and any layout limits, and builds the board only from a text that
 * passed. PlayableReason is a separate step on a loaded level; loading does not call it, and it
 * may cost a whole search.
 */
#include "core/LevelLoader.h"

#include <fstream>
#include <map>
#include <sstream>

#include "core/ColourCodes.h"
#include "core/HintSolver.h"

namespace tt::core {

namespace {

LevelLoadResult refuse(std::string_view name, const std::string& reason) {
    LevelLoadResult result;
    result.error = "level \"" + std::string(name) + "\": " + reason;
    return result;
}

std::string describe(char code) {
    // Unsigned, because a negative char would index outside kHex below. A tab, for example, reads
    // "byte 0x09".
    const auto byte = static_cast<unsigned char>(code);
    if (byte >= 0x21 && byte < 0x7f) {
        return std::string("'") + code + "'";
    }
    static constexpr char kHex[] = "0123456789abcdef";
    return std::string("byte 0x") + kHex[byte >> 4] + kHex[byte & 15];
}

}  // namespace

std::string LevelTextLimits(std::string_view text) {
    // Measured on the raw text, so surrounding blanks count towards the limit.
    if (text.size() > kMaxLevelText) {
        return "the text is " + std::to_string(text.size()) + " bytes, at most " +
               std::to_string(kMaxLevelText) + " allowed";
    }
    const std::size_t first = text.find_first_not_of(" \t\n\r\f\v");
    if (first == std::string_view::npos) {
        return "the text is empty";
    }
    const std::size_t last = text.find_last_not_of(" \t\n\r\f\v");
    const std::string_view body = text.substr(first, last - first + 1);
    // The ends are already trimmed, so a final newline passes and only a break between level
    // characters is refused.
    if (const std::size_t line = body.find_first_of("\n\r"); line != std::string_view::npos) {
        return "the text holds more than one line (a level is one line)";
    }
    int tubes = 1;
    std::size_t pieceStart = 0;
    bool anyUnit = false;
    // Runs one step past the end, because the last tube has no separator after it and must be
    // measured too.
    for (std::size_t i = 0; i <= body.size(); ++i) {
        if (i < body.size() && body[i] != ';' && body[i] != '|') {
            const char c = body[i];
            // Dashes and blanks are not units, so "--;-" has two tubes and no colour. An unknown
            // code still counts here; LoadLevel refuses it later.
            anyUnit = anyUnit || (c != '-' && c != ' ' && c != '\t' && c != '\f' && c != '\v');
            continue;
        }
        if (i - pieceStart > kMaxTubeText) {
            return "tube " + std::to_string(tubes - 1) + " is " + std::to_string(i - pieceStart) +
                   " characters long, at most " + std::to_string(kMaxTubeText) + " allowed";
        }
        pieceStart = i + 1;
        // Each separator opens one more tube, counting from 1: 63 separators give 64 tubes and
        // pass, the 64th is refused.
        if (i < body.size() && ++tubes > kMaxLevelTubes) {
            return "more than " + std::to_string(kMaxLevelTubes) + " tubes";
        }
    }
    if (!anyUnit) {
        return "no tube holds any colour";
    }
    return {};
}

LevelLoadResult LoadLevel(std::string_view name, std::string_view text,
                          const LevelLayoutLimits* layout) {
    if (std::string reason = LevelTextLimits(text); !reason.empty()) {
        return refuse(name, reason);
    }
    const auto rows = RowSizes(text);
    // Also keeps the row index used for the layout limits at 2 or less, within their three
    // entries.
    if (rows.size() > static_cast<std::size_t>(kMaxLevelRows)) {
        return refuse(name, std::to_string(rows.size()) + " rows, at most " +
                                std::to_string(kMaxLevelRows) + " allowed");
    }
    // Same pieces as ParseLevel: the whole text trimmed, then split at ';' and '|'.
    std::size_t first = text.find_first_not_of(" \t\n\r\f\v");
    std::size_t last = text.find_last_not_of(" \t\n\r\f\v");
    const std::string_view body =
        first == std::string_view::npos ? std::string_view{} : text.substr(first, last - first + 1);
    std::size_t start = 0;
    int tube = 0;
    for (std::size_t i = 0; i <= body.size(); ++i) {
        if (i < body.size() && body[i] != ';' && body[i] != '|') {
            continue;
        }
        const std::string_view piece = body.substr(start, i - start);
        start = i + 1;
        if (piece.size() > kMaxTubeText) {
            return refuse(name, "tube " + std::to_string(tube) + " is " +
                                    std::to_string(piece.size()) + " characters long, at most " +
                                    std::to_string(kMaxTubeText) + " allowed");
        }
        const std::size_t pFirst = piece.find_first_not_of(" \t\n\r\f\v");
        const std::size_t pLast = piece.find_last_not_of(" \t\n\r\f\v");
        // A blank piece is an empty tube and still takes a number. Blanks inside a piece are not
        // skipped: "a b" is refused for byte 0x20.
        if (pFirst != std::string_view::npos) {
            for (char c : piece.substr(pFirst, pLast - pFirst + 1)) {
                if (c != '-' && !isKnownColourCode(c)) {
                    return refuse(name, "unknown colour code " + describe(c) + " in tube " +
                                            std::to_string(tube));
                }
            }
        }
        ++tube;
    }
    if (layout != nullptr) {
        // The limits depend on how many rows the board has, not on which row is checked: both rows
        // of a two-row board use entry 1.
        const std::size_t r = rows.size() - 1;
        int total = 0;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            total += rows[row];
            if (rows[row] > layout->rowTubes[r]) {
                return refuse(name, "row " + std::to_string(row + 1) + " holds " +
                                        std::to_string(rows[row]) + " tubes, at most " +
                                        std::to_string(layout->rowTubes[r]) + " fit a row of a " +
                                        std::to_string(rows.size()) + "-row board");
            }
        }
        if (total > layout->boardTubes[r]) {
            return refuse(name, std::to_string(total) + " tubes, at most " +
                                    std::to_string(layout->boardTubes[r]) + " fit a " +
                                    std::to_string(rows.size()) + "-row board");
        }
    }
    LevelLoadResult result;
    result.level = LoadedLevel{ParseLevel(text), rows};
    return result;
}

std::string PlayableReason(const LoadedLevel& level) {
    std::map<char, int> colours;
    for (const auto& tube : level.board.tubes) {
        for (char unit : tube.units()) {
            ++colours[unit];
        }
    }
    for (const auto& [code, count] : colours) {
        // Exact match, not a multiple: with capacity 4, eight units of one colour are refused
        // although they would fill two tubes. The map is sorted, so the lowest offending code is
        // the one reported.
        if (count != level.board.capacity) {
            return "colour " + describe(code) + " has " + std::to_string(count) +
                   " units, a tube holds " + std::to_string(level.board.capacity);
        }
    }
    // Success includes running out of budget, so passing does not prove a solution exists; only a
    // search that ran out of states refuses the level.
    if (!HintSolver::Search(level.board, HintSolver::kDefaultBudget).success) {
        return "it cannot be solved";
    }
    return {};
}

LevelLoadResult LoadLevelFile(std::string_view name, const std::filesystem::path& file) {
    // Binary mode hands over the bytes as stored, without line-ending translation, so the size
    // limit counts what is in the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return refuse(name, "cannot read " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadLevel(name, text.str());
}

}  // namespace tt::core
