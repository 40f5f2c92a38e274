#pragma once

// Where wrapped text may start a new line. Words separated by spaces break at the spaces (the
// space is dropped); Chinese and Japanese, written without spaces, may break between any two
// of their characters except where that would split a katakana word or put a small kana, the
// prolonged sound mark or closing punctuation at the start of a line, or opening punctuation at
// the end of one. Korean separates its words with spaces and breaks there only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tt::platform {

// The code points of UTF-8 text with the byte where each starts (invalid bytes count as
// one code point U+FFFD each).
struct CodePoint {
    char32_t value = 0;
    std::size_t offset = 0;
    std::size_t length = 0;
};
std::vector<CodePoint> decodeUtf8(std::string_view utf8);

// Whether a line may end between two neighbouring characters written without a space.
bool mayBreakBetween(char32_t before, char32_t after);

// Splits text into lines no wider than maxWidth (width measures a piece of text in pixels).
// Newlines always break. A piece with no break opportunity that is still too wide is cut
// between characters, as late as fits.
std::vector<std::string> wrapLines(std::string_view utf8, int maxWidth,
                                   const std::function<int(std::string_view)>& width);

}  // namespace tt::platform
