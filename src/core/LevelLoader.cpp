#include "core/LevelLoader.h"

#include <fstream>
#include <sstream>

#include "core/ColourCodes.h"

namespace tt::core {

namespace {

LevelLoadResult refuse(std::string_view name, const std::string& reason) {
    LevelLoadResult result;
    result.error = "level \"" + std::string(name) + "\": " + reason;
    return result;
}

std::string describe(char code) {
    const auto byte = static_cast<unsigned char>(code);
    if (byte >= 0x21 && byte < 0x7f) {
        return std::string("'") + code + "'";
    }
    static constexpr char kHex[] = "0123456789abcdef";
    return std::string("byte 0x") + kHex[byte >> 4] + kHex[byte & 15];
}

}  // namespace

LevelLoadResult LoadLevel(std::string_view name, std::string_view text) {
    const auto rows = RowSizes(text);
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
    LevelLoadResult result;
    result.level = LoadedLevel{ParseLevel(text), rows};
    return result;
}

LevelLoadResult LoadLevelFile(std::string_view name, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return refuse(name, "cannot read " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadLevel(name, text.str());
}

}  // namespace tt::core
