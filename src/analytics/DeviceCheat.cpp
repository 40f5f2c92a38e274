/*
 * Searches a separated list for one device id, walking it with views into the caller's text, so
 * nothing is copied.
 */
#include "analytics/DeviceCheat.h"

namespace tt::analytics {

namespace {
bool separator(char c) {
    return c == ',' || c == ';' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' ||
           c == '\v';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && separator(text.front())) text.remove_prefix(1);
    while (!text.empty() && separator(text.back())) text.remove_suffix(1);
    return text;
}
}  // namespace

bool DeviceCheatListed(std::string_view list, std::string_view deviceId) {
    // Only the ends are trimmed: an id with a separator inside, such as "a b", cannot equal a
    // piece.
    const std::string_view id = trimmed(deviceId);
    if (id.empty()) return false;
    std::size_t begin = 0;
    while (begin < list.size()) {
        while (begin < list.size() && separator(list[begin])) ++begin;
        std::size_t end = begin;
        while (end < list.size() && !separator(list[end])) ++end;
        // end equals begin only when trailing separators ran to the end of the list.
        if (end > begin && list.substr(begin, end - begin) == id) return true;
        begin = end;
    }
    return false;
}

}  // namespace tt::analytics
