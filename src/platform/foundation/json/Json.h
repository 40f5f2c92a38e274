#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tt::platform {

// JSON over nlohmann-json, never throwing across the call: bad input is logged with its
// origin (a file, a key, a server) and comes back empty or as the fallback.

std::optional<nlohmann::json> parseJson(std::string_view text, std::string_view origin);
// Invalid UTF-8 in strings is replaced by U+FFFD instead of throwing. indent < 0: one line.
std::string dumpJson(const nlohmann::json& value, int indent = -1);

// object[key] when object is an object holding key with a value of type T (int: an integer
// within int's range; float/double: any number; std::string; bool). Nothing is logged.
template <class T>
std::optional<T> jsonField(const nlohmann::json& object, std::string_view key);

// Defined for int, std::int64_t, float, double, bool and std::string.

// The same with a fallback; a key that is present with the wrong type is logged.
template <class T>
T jsonValue(const nlohmann::json& object, std::string_view key, T fallback,
            std::string_view origin);

inline std::string jsonValue(const nlohmann::json& object, std::string_view key,
                             const char* fallback, std::string_view origin) {
    return jsonValue<std::string>(object, key, std::string(fallback), origin);
}

}  // namespace tt::platform
