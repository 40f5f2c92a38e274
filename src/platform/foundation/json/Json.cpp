/*
 * Turns text into JSON values and back, and reads single typed fields out of objects. Text passes
 * a nesting check before the nlohmann parser sees it, and exceptions from parsing or writing end
 * here as a log line plus an empty or substitute result. Both field readers rely on one strict
 * conversion, so they accept exactly the same values and differ only in fallback and logging.
 */
#include "platform/foundation/json/Json.h"

#include <limits>

#include "platform/foundation/log/Log.h"

namespace tt::platform {
namespace {

// Deeper documents are refused before parsing: writing them out again would recurse that deep.
constexpr int kMaxDepth = 256;

// Counts open brackets in one pass without recursion, so the check itself cannot run out of stack.
// Brackets inside strings do not count: in ["[["] the depth stays at 1.
bool tooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // An escape hides the next character, so \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Depth 256 still passes; the 257th open bracket refuses the text.
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<nlohmann::json> parseJson(std::string_view text, std::string_view origin) {
    if (tooDeep(text)) {
        log().error("{}: JSON nested deeper than {} levels", origin, kMaxDepth);
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        log().error("{}: bad JSON: {}", origin, e.what());
        return std::nullopt;
    }
}

std::string dumpJson(const nlohmann::json& value, int indent) {
    try {
        return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const nlohmann::json::exception& e) {
        log().error("cannot write JSON: {}", e.what());
        // Still valid JSON, so a caller that stores or sends the result does not pass on broken
        // text.
        return "null";
    }
}

namespace {

// Strict by type: "5" is no int, 1 is no bool, and 2.0 is no int because it is stored as a float.
// Only the floating-point targets accept every kind of number.
template <class T>
std::optional<T> convert(const nlohmann::json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) return value.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_string()) return value.get<std::string>();
    } else if constexpr (std::is_integral_v<T>) {
        // Must come before the signed test, which is also true for unsigned values: a number above
        // the int64 range would wrap there. For int, 3000000000 exceeds 2147483647 and gives
        // nothing.
        if (value.is_number_unsigned()) {
            auto number = value.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return static_cast<T>(number);
        } else if (value.is_number_integer()) {
            auto number = value.get<std::int64_t>();
            if (number >= std::numeric_limits<T>::min() && number <= std::numeric_limits<T>::max())
                return static_cast<T>(number);
        }
    } else {
        if (value.is_number()) return static_cast<T>(value.get<double>());
    }
    return std::nullopt;
}

}  // namespace

template <class T>
std::optional<T> jsonField(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(std::string(key));
    if (it == object.end()) return std::nullopt;
    return convert<T>(*it);
}

template <class T>
T jsonValue(const nlohmann::json& object, std::string_view key, T fallback,
            std::string_view origin) {
    if (!object.is_object()) {
        log().warn("{}: expected a JSON object, got {}", origin, object.type_name());
        return fallback;
    }
    auto it = object.find(std::string(key));
    // A missing key is normal and stays silent; a key holding null counts as a wrong value and is
    // logged below.
    if (it == object.end()) return fallback;
    if (std::optional<T> value = convert<T>(*it)) return *value;
    log().warn("{}: \"{}\" has an unexpected value {}; using the default", origin, key,
               dumpJson(*it));
    return fallback;
}

// The template bodies live in this file, so a further type needs its own line here or its callers
// fail to link.
#define TT_JSON_FIELD(T)                                                                           \
    template std::optional<T> jsonField<T>(const nlohmann::json&, std::string_view);               \
    template T jsonValue<T>(const nlohmann::json&, std::string_view, T, std::string_view);
TT_JSON_FIELD(int)
TT_JSON_FIELD(std::int64_t)
TT_JSON_FIELD(float)
TT_JSON_FIELD(double)
TT_JSON_FIELD(bool)
TT_JSON_FIELD(std::string)
#undef TT_JSON_FIELD

}  // namespace tt::platform
