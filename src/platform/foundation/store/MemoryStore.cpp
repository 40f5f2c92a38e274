/*
 * Keeps the values in a map under one mutex. The typed getters and setters are thin wrappers:
 * reads go through get, which checks the stored kind, and writes through put, which cannot refuse
 * a value.
 */
#include "platform/foundation/store/MemoryStore.h"

#include "platform/foundation/store/KindMismatch.h"

namespace tt::platform {

template <class T>
T MemoryStore::get(std::string_view key, T fallback) const {
    std::lock_guard lock(mutex);
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    // The variant's index doubles as the Kind, so both must list their types in the same order:
    // text read with getInt gives index 2, Text, against 0, Int.
    reportKindMismatch(key, static_cast<Kind>(it->second.index()),
                       static_cast<Kind>(Value(T{}).index()));
    return fallback;
}

bool MemoryStore::put(std::string_view key, Value value) {
    std::lock_guard lock(mutex);
    // Replaces the kind along with the value, so setText over an int leaves a text.
    values.insert_or_assign(std::string(key), std::move(value));
    return true;
}

int MemoryStore::getInt(std::string_view key, int fallback) const {
    return get<int>(key, fallback);
}
float MemoryStore::getFloat(std::string_view key, float fallback) const {
    return get<float>(key, fallback);
}
std::string MemoryStore::getText(std::string_view key, std::string_view fallback) const {
    return get<std::string>(key, std::string(fallback));
}
bool MemoryStore::setInt(std::string_view key, int value) {
    return put(key, value);
}
bool MemoryStore::setFloat(std::string_view key, float value) {
    return put(key, value);
}
bool MemoryStore::setText(std::string_view key, std::string_view value) {
    return put(key, std::string(value));
}

bool MemoryStore::has(std::string_view key) const {
    std::lock_guard lock(mutex);
    return values.find(key) != values.end();
}

void MemoryStore::remove(std::string_view key) {
    std::lock_guard lock(mutex);
    // Erases by iterator, as the lookup takes a string_view without building a string; an absent
    // key is ignored.
    if (auto it = values.find(key); it != values.end()) values.erase(it);
}

void MemoryStore::removeAll() {
    std::lock_guard lock(mutex);
    values.clear();
}

}  // namespace tt::platform
