#pragma once

// Comma-separated whole-number lists of the remote settings ("8,10", "5,20,60,100").

#include <string_view>
#include <vector>

namespace tt::economy {

// Splits at commas and parses each trimmed piece as a decimal integer of at least minValue.
// Pieces that are empty, not a number, out of range or below minValue are skipped (logged
// with `origin`); when no piece is left the built-in `fallback` list is used instead, so the
// result is never empty for a well-formed fallback.
std::vector<int> parseIntList(std::string_view text, std::string_view fallback, int minValue,
                              std::string_view origin);

// The pieces of text that parse, without fallback or logging.
std::vector<int> parseIntListPieces(std::string_view text, int minValue, int* skipped = nullptr);

}  // namespace tt::economy
