#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tt::platform {

// The persistent key-value store every part of the game saves into.
// A key holds one value of one kind; reading it as another kind gives the fallback.
// Implementations are safe to call from any thread.
class KeyValueStore {
public:
    enum class Kind { Int, Float, Text };

    virtual ~KeyValueStore() = default;

    virtual int getInt(std::string_view key, int fallback = 0) const = 0;
    virtual float getFloat(std::string_view key, float fallback = 0.0f) const = 0;
    virtual std::string getText(std::string_view key, std::string_view fallback = {}) const = 0;

    // A set that returns true is durable (the SQLite store commits it before returning); false
    // means the value was not written (logged), and the caller decides what the player sees.
    virtual bool setInt(std::string_view key, int value) = 0;
    virtual bool setFloat(std::string_view key, float value) = 0;
    virtual bool setText(std::string_view key, std::string_view value) = 0;

    // Text writes and removals that land together or not at all (one transaction where the
    // store has them). A change without text removes its key. True when all landed.
    struct TextChange {
        std::string key;
        std::optional<std::string> text;
    };
    virtual bool setTexts(const std::vector<TextChange>& changes) {
        bool all = true;
        for (const auto& change : changes) {
            if (change.text) {
                all = setText(change.key, *change.text) && all;
            } else {
                remove(change.key);
            }
        }
        return all;
    }

    // Writes and removals of any kind that land together or not at all (one transaction where
    // the store has them). A change without a value removes its key. True when all landed.
    using Value = std::variant<int, float, std::string>;
    struct Change {
        std::string key;
        std::optional<Value> value;
    };
    virtual bool setMany(const std::vector<Change>& changes) {
        bool all = true;
        for (const auto& change : changes) {
            if (!change.value) {
                remove(change.key);
            } else if (const int* number = std::get_if<int>(&*change.value)) {
                all = setInt(change.key, *number) && all;
            } else if (const float* real = std::get_if<float>(&*change.value)) {
                all = setFloat(change.key, *real) && all;
            } else {
                all = setText(change.key, std::get<std::string>(*change.value)) && all;
            }
        }
        return all;
    }

    virtual bool has(std::string_view key) const = 0;
    virtual void remove(std::string_view key) = 0;
    virtual void removeAll() = 0;
    virtual void flush() = 0;
};

}  // namespace tt::platform
