/*
 * Checks names that arrive at run time and joins them onto a path, giving a new path each time and
 * leaving the original unchanged.
 */
#include "platform/foundation/resources/ResourcePath.h"

namespace tt::platform {

// Neither '.' nor '/' passes, so ".." and "a/b" are both refused and a name stays a single
// component.
bool ResourcePath::isValidName(std::string_view name) {
    if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
    for (char c : name) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                  c == ' ' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

bool ResourcePath::complete() const {
    if (text.empty() || text.back() == '/') return false;
    return text.find("//") == std::string::npos && text.front() != '/';
}

ResourcePath ResourcePath::joined(char separator, std::string_view piece) const {
    std::string result = text;
    // A separator of 0 appends directly. A path already ending in the separator gets no second
    // one: "Level/" joined with "12" gives "Level/12".
    if (separator && !result.empty() && result.back() != separator) result += separator;
    result += piece;
    return ResourcePath(Built{}, std::move(result));
}

std::optional<ResourcePath> ResourcePath::child(std::string_view name) const {
    if (!isValidName(name)) return std::nullopt;
    return joined('/', name);
}

std::optional<ResourcePath> ResourcePath::plus(std::string_view piece) const {
    if (!isValidName(piece)) return std::nullopt;
    return joined(0, piece);
}

}  // namespace tt::platform
