#include "platform/engine/text/LineBreak.h"

#include <algorithm>

namespace tt::platform {
namespace {

bool inRange(char32_t c, char32_t from, char32_t to) {
    return c >= from && c <= to;
}

bool isKatakana(char32_t c) {
    // Katakana, its phonetic extensions and the half-width forms; the prolonged sound mark
    // U+30FC is inside the first block.
    return (inRange(c, 0x30A1, 0x30FA) || inRange(c, 0x30FC, 0x30FF) ||
            inRange(c, 0x31F0, 0x31FF) || inRange(c, 0xFF66, 0xFF9F));
}

// Scripts written without spaces between words: a line may break between their characters.
bool breaksBetweenCharacters(char32_t c) {
    return inRange(c, 0x3000, 0x30FF) ||   // CJK punctuation, hiragana, katakana
           inRange(c, 0x3400, 0x4DBF) ||   // CJK extension A
           inRange(c, 0x4E00, 0x9FFF) ||   // CJK unified ideographs
           inRange(c, 0xF900, 0xFAFF) ||   // compatibility ideographs
           inRange(c, 0xFF01, 0xFF60) ||   // full-width forms
           inRange(c, 0xFF61, 0xFF9F) ||   // half-width punctuation and katakana
           inRange(c, 0x31F0, 0x31FF) || inRange(c, 0x20000, 0x2FFFF);
}

// Characters that never start a line.
bool noLineStart(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"、。，．・：；？！）」』】〕〉》〗〙〟｝］｠｣〜～…‥ーゝゞヽヾ々〻"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
        U"ｧｨｩｪｫｯｬｭｮｰ｡､･!%),.:;?]}";
    return kClosing.find(c) != std::u32string_view::npos;
}

// Characters that never end a line.
bool noLineEnd(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（「『【〔〈《〖〘〝｛［｟｢([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

}  // namespace

std::vector<CodePoint> decodeUtf8(std::string_view s) {
    std::vector<CodePoint> out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3
                                              : (b >> 3) == 0x1E ? 4 : 0;
        bool valid = length > 0 && i + length <= s.size();
        char32_t value = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F)
                                                                                  : (b & 0x07);
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            valid = (c & 0xC0) == 0x80;
            value = (value << 6) | (c & 0x3F);
        }
        if (!valid) {
            out.push_back({0xFFFD, i, 1});
            ++i;
            continue;
        }
        out.push_back({value, i, length});
        i += length;
    }
    return out;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (!breaksBetweenCharacters(before) && !breaksBetweenCharacters(after)) return false;
    if (isKatakana(before) && isKatakana(after)) return false;
    return !noLineStart(after) && !noLineEnd(before);
}

std::vector<std::string> wrapLines(std::string_view utf8, int maxWidth,
                                   const std::function<int(std::string_view)>& width) {
    std::vector<std::string> lines;
    std::size_t paragraphStart = 0;
    while (paragraphStart <= utf8.size()) {
        std::size_t paragraphEnd = utf8.find('\n', paragraphStart);
        if (paragraphEnd == std::string_view::npos) paragraphEnd = utf8.size();
        const std::string_view paragraph =
            utf8.substr(paragraphStart, paragraphEnd - paragraphStart);
        const std::vector<CodePoint> points = decodeUtf8(paragraph);

        // Each line runs from `start` (a code point index); a break is remembered as the last
        // point of the line and the first of the next (spaces between them are dropped).
        std::size_t start = 0;
        while (start < points.size()) {
            auto text = [&](std::size_t from, std::size_t to) {  // points [from, to)
                const std::size_t a = points[from].offset;
                const std::size_t b = to < points.size() ? points[to].offset : paragraph.size();
                return paragraph.substr(a, b - a);
            };
            if (width(text(start, points.size())) <= maxWidth) {
                lines.emplace_back(text(start, points.size()));
                break;
            }
            std::size_t lineEnd = start;  // exclusive end of the best line found so far
            std::size_t nextStart = start;
            for (std::size_t i = start + 1; i < points.size(); ++i) {
                std::size_t end = 0;
                std::size_t next = 0;
                if (isSpace(points[i].value)) {
                    end = i;
                    while (end > start && isSpace(points[end - 1].value)) --end;
                    next = i;
                    while (next < points.size() && isSpace(points[next].value)) ++next;
                } else if (!isSpace(points[i - 1].value) &&
                           mayBreakBetween(points[i - 1].value, points[i].value)) {
                    end = i;
                    next = i;
                } else {
                    continue;
                }
                if (end <= start) continue;
                if (width(text(start, end)) > maxWidth) break;
                lineEnd = end;
                nextStart = next;
            }
            if (lineEnd == start) {
                // Nothing breaks in time: cut as late as fits, one character at least.
                lineEnd = start + 1;
                while (lineEnd < points.size() && width(text(start, lineEnd + 1)) <= maxWidth)
                    ++lineEnd;
                nextStart = lineEnd;
            }
            lines.emplace_back(text(start, lineEnd));
            start = nextStart;
            while (start < points.size() && isSpace(points[start].value)) ++start;
        }
        if (points.empty()) lines.emplace_back();
        if (paragraphEnd >= utf8.size()) break;
        paragraphStart = paragraphEnd + 1;
    }
    return lines;
}

}  // namespace tt::platform
