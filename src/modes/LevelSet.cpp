/*
 * Turns the stored text into a strictly descending list and back, and answers membership from that
 * list. Both contains and Add read the last element as the top of an unbroken run, so the order
 * has to hold after every change.
 */
#include "modes/LevelSet.h"

#include <algorithm>
#include <charconv>
#include <functional>

namespace tt::modes {

namespace {

std::string_view trim(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

LevelSet LevelSet::Parse(std::string_view text) {
    std::vector<int> out;
    text = trim(text);
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view entry = trim(text.substr(0, comma));
        int value = 0;
        // from_chars must use up the whole entry: "12x" stops before the end and is skipped, and
        // so is a number too large for int.
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
        if (!entry.empty() && error == std::errc() && end == entry.data() + entry.size())
            out.push_back(value);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    std::sort(out.begin(), out.end(), std::greater<>());
    // A repeated entry would be counted twice by the completed count.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return LevelSet(std::move(out));
}

std::string LevelSet::Format() const {
    std::string text;
    for (int level : list) {
        if (!text.empty()) text += ',';
        text += std::to_string(level);
    }
    return text;
}

bool LevelSet::contains(int level) const {
    if (list.empty()) return false;
    return level <= list.back() || std::find(list.begin(), list.end(), level) != list.end();
}

bool LevelSet::Add(int level, int floor) {
    // A level already held (inside the run or listed) changes nothing: adding 3 to [5] must
    // not turn it into [5, 3], which would drop 4.
    if (level <= floor || contains(level)) return false;
    // The 0 marks an empty run: adding 3 to [] gives [3, 0], which holds 3 alone, while [3] would
    // mean 1 to 3. Adding 1 gives [1, 0], which folds to [1].
    if (list.empty()) list.push_back(0);
    list.push_back(level);
    // Sorted first so that the fold below can work from the end: 3 added to [5, 4, 2] gives [5, 4,
    // 3, 2] and shrinks to [5].
    std::sort(list.begin(), list.end(), std::greater<>());
    while (list.size() >= 2 && list[list.size() - 1] + 1 == list[list.size() - 2]) list.pop_back();
    return true;
}

}  // namespace tt::modes
