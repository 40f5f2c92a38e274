#pragma once

// The SDK's typed persistent values: JSON text in the key-value store under "Tessel_SDK_" + key,
// with an in-memory cache. Any thread may call. The key-value store is touched only on the main
// thread: from other threads the request is handed to the main thread (run in the next
// TesselRuntime::update) and the caller waits about one second at most.
//
// Time-outs never throw: when the main thread does not answer in time, Save/Delete return false
// (the request stays queued and is carried out later), and reads behave as if nothing were known:
// the default is returned and nothing is stored or called. After quit, calls go straight to the
// store. The store is flushed whenever the game stops (stop listener, priority 99).
//
// A stored text that cannot be read as T is logged once and removed (GetOrSet writes its value
// over it), so one bad entry never blocks a caller twice.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/TesselTimeUtils.h"

namespace tt::sdk {

class TesselPrefUtils {
public:
    static constexpr std::string_view kPrefix = "Tessel_SDK_";
    static constexpr int kPriority = -3;  // start-up step priority
    static constexpr int kStopPriority = 99;

    // True when the key holds a value whose text, trimmed, is not empty.
    static bool HasKey(std::string_view key) { return lookup(key, nullptr) == Known::Present; }

    template <class T>
    static T GetOrDefault(std::string_view key, T defaultValue) {
        std::string text;
        if (lookup(key, &text) != Known::Present) return defaultValue;
        if (auto value = decode<T>(key, text)) return std::move(*value);
        Delete(key);
        return defaultValue;
    }

    template <class T>
    static T GetOrSet(std::string_view key, T valueIfNotExist) {
        std::string text;
        Known known = lookup(key, &text);
        if (known == Known::Unknown) return valueIfNotExist;
        if (known == Known::Present) {
            if (auto value = decode<T>(key, text)) return std::move(*value);
        }
        Save(key, valueIfNotExist);
        return valueIfNotExist;
    }

    template <class T, class F>
    static void ComputeIfPresent(std::string_view key, F&& computation) {
        std::string text;
        if (lookup(key, &text) != Known::Present) return;
        if (auto value = decode<T>(key, text)) {
            computation(std::move(*value));
            return;
        }
        Delete(key);
    }

    template <class F>
    static void ComputeIfAbsent(std::string_view key, F&& computation) {
        if (lookup(key, nullptr) == Known::Absent) computation();
    }

    template <class T, class IfExist, class IfAbsent>
    static void Compute(std::string_view key, IfExist&& ifExist, IfAbsent&& ifAbsent) {
        std::string text;
        Known known = lookup(key, &text);
        if (known == Known::Unknown) return;
        if (known == Known::Present) {
            if (auto value = decode<T>(key, text)) {
                ifExist(std::move(*value));
                return;
            }
            Delete(key);
        }
        ifAbsent();
    }

    // False when the main thread did not take it within about one second (it is saved later).
    template <class T>
    static bool Save(std::string_view key, const T& value) {
        return saveText(key, nlohmann::json(value).dump());
    }

    static bool Delete(std::string_view key);

    // Several keys in one store transaction. produce runs on the thread that writes (the main
    // thread, or the caller after quit) right before the write, so it must read the caller's
    // newest state itself; it gives SDK key -> JSON text, or none to delete the key. False
    // when the main thread did not take it within about one second (it is written later).
    using Batch = std::vector<std::pair<std::string, std::optional<std::string>>>;
    static bool SaveBatch(std::function<Batch()> produce);

    // Raw access for callers that keep their own JSON text.
    static bool SaveText(std::string_view key, std::string_view jsonText) {
        return saveText(key, jsonText);
    }

private:
    enum class Known { Present, Absent, Unknown };
    static Known lookup(std::string_view key, std::string* text);
    static bool saveText(std::string_view key, std::string_view text);
    static void logBadValue(std::string_view key, std::string_view text, std::string_view why);

    template <class T>
    static std::optional<T> decode(std::string_view key, const std::string& text) {
        nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
        if (parsed.is_discarded()) {
            logBadValue(key, text, "not JSON");
            return std::nullopt;
        }
        try {
            return parsed.get<T>();
        } catch (const std::exception& failure) {
            logBadValue(key, text, failure.what());
            return std::nullopt;
        }
    }
};

}  // namespace tt::sdk

// Date-times are stored as quoted ISO 8601 text with an offset.
namespace nlohmann {
template <>
struct adl_serializer<std::chrono::system_clock::time_point> {
    static void to_json(json& j, const std::chrono::system_clock::time_point& time) {
        j = tt::sdk::TesselTimeUtils::ToIso8601(time);
    }
    static void from_json(const json& j, std::chrono::system_clock::time_point& time) {
        auto parsed = tt::sdk::TesselTimeUtils::FromIso8601(j.get<std::string>());
        if (!parsed) throw std::invalid_argument("not an ISO 8601 date-time");
        time = *parsed;
    }
};
}  // namespace nlohmann
