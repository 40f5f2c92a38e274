#pragma once

// What the fuzz targets share. A broken property aborts, so libFuzzer keeps the input that
// broke it; written-back CSV cells are always quoted, so any text reads back as itself.

#include <cstdlib>
#include <string>

namespace tt::fuzz {

inline void require(bool condition) {
    if (!condition) std::abort();
}

inline std::string quoteCsvCell(const std::string& cell) {
    std::string out = "\"";
    for (char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace tt::fuzz
