/*
 * Declares the in-memory implementation of the key-value interface, a mutex-guarded map of
 * variants with nothing to flush. Batch writes use the inherited loops over the single setters and
 * remove.
 */
#pragma once

#include <map>
#include <mutex>
#include <variant>

#include "platform/foundation/store/KeyValueStore.h"

namespace tt::platform {

// A store that lives only as long as the process: for tests and tools.
class MemoryStore final : public KeyValueStore {
public:
    int getInt(std::string_view key, int fallback = 0) const override;
    float getFloat(std::string_view key, float fallback = 0.0f) const override;
    std::string getText(std::string_view key, std::string_view fallback = {}) const override;
    bool setInt(std::string_view key, int value) override;
    bool setFloat(std::string_view key, float value) override;
    bool setText(std::string_view key, std::string_view value) override;
    bool has(std::string_view key) const override;
    void remove(std::string_view key) override;
    void removeAll() override;
    void flush() override {}

private:
    using Value = std::variant<int, float, std::string>;
    template <class T>
    T get(std::string_view key, T fallback) const;
    bool put(std::string_view key, Value value);

    // Mutable so that the const readers can lock it too.
    mutable std::mutex mutex;
    // The transparent comparison lets find take a string_view directly; plain std::less would need
    // a std::string for every lookup.
    std::map<std::string, Value, std::less<>> values;
};

}  // namespace tt::platform
