/*
 * Reads comma-separated integers from setting text and puts a built-in list in place of one that
 * yields nothing. parseIntListPieces does the parsing and counts what it drops; parseIntList runs
 * it on the text, and a second time on the fallback only when the first run came back empty.
 */
#include "economy/IntList.h"

#include <charconv>
#include <string>

#include "platform/foundation/log/Log.h"

namespace tt::economy {
namespace {

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n\f\v";
    auto first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(kBlank);
    return text.substr(first, last - first + 1);
}

}  // namespace

std::vector<int> parseIntListPieces(std::string_view text, int minValue, int* skipped) {
    std::vector<int> values;
    int bad = 0;
    std::size_t start = 0;
    // The bound is inclusive so that the piece after a closing comma is still seen: "8," gives 8
    // and one skipped piece, and an empty text gives one skipped piece.
    while (start <= text.size()) {
        auto comma = text.find(',', start);
        auto end = comma == std::string_view::npos ? text.size() : comma;
        std::string_view piece = trim(text.substr(start, end - start));
        // std::from_chars takes a minus sign but no plus, so "+5" would be dropped without this.
        if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
        int value = 0;
        auto [ptr, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // from_chars reports success on "12x" and stops at the x, so the end pointer has to be
        // compared too.
        if (!piece.empty() && error == std::errc{} && ptr == piece.data() + piece.size() &&
            value >= minValue)
            values.push_back(value);
        else
            ++bad;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (skipped != nullptr) *skipped = bad;
    return values;
}

std::vector<int> parseIntList(std::string_view text, std::string_view fallback, int minValue,
                              std::string_view origin) {
    int skipped = 0;
    std::vector<int> values = parseIntListPieces(text, minValue, &skipped);
    if (values.empty()) {
        platform::log().warn("{}: no usable number in \"{}\", using \"{}\"", origin, text,
                             fallback);
        return parseIntListPieces(fallback, minValue);
    }
    if (skipped > 0)
        platform::log().warn("{}: skipped {} unusable piece(s) of \"{}\"", origin, skipped, text);
    return values;
}

}  // namespace tt::economy
