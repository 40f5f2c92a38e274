#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/store/KeyValueStore.h"

namespace tt::platform {

// The saves as the game writes them: a set that fails is tried once more, and a set that fails
// twice is counted, so the screens can tell the player that progress is not being kept; the
// next set that lands clears it. Reads and everything else go straight through.
// Safe from any thread, like the store it wraps.
//
// A batch gathers the sets and removals made by the thread that opened it (reads on that thread
// see them) and writes them in one transaction when it is committed, so a move and every
// counter it changes land together or not at all. Other threads write straight through.
class CheckedStore final : public KeyValueStore {
public:
    explicit CheckedStore(KeyValueStore& inner) : inner(inner) {}

    int getInt(std::string_view key, int fallback = 0) const override {
        if (auto pending = held(key)) return pendingAs<int>(*pending, fallback);
        return inner.getInt(key, fallback);
    }
    float getFloat(std::string_view key, float fallback = 0.0f) const override {
        if (auto pending = held(key)) return pendingAs<float>(*pending, fallback);
        return inner.getFloat(key, fallback);
    }
    std::string getText(std::string_view key, std::string_view fallback = {}) const override {
        if (auto pending = held(key)) return pendingAs<std::string>(*pending, std::string(fallback));
        return inner.getText(key, fallback);
    }
    bool setInt(std::string_view key, int value) override {
        if (hold(key, value)) return true;
        return checked(inner.setInt(key, value) || inner.setInt(key, value));
    }
    bool setFloat(std::string_view key, float value) override {
        if (hold(key, value)) return true;
        return checked(inner.setFloat(key, value) || inner.setFloat(key, value));
    }
    bool setText(std::string_view key, std::string_view value) override {
        if (hold(key, std::string(value))) return true;
        return checked(inner.setText(key, value) || inner.setText(key, value));
    }
    // Passed on whole: the wrapped store's transaction keeps the changes together.
    bool setTexts(const std::vector<TextChange>& changes) override {
        if (batching()) return KeyValueStore::setTexts(changes);
        return checked(inner.setTexts(changes) || inner.setTexts(changes));
    }
    bool setMany(const std::vector<Change>& changes) override {
        if (batching()) return KeyValueStore::setMany(changes);
        return checked(inner.setMany(changes) || inner.setMany(changes));
    }
    bool has(std::string_view key) const override {
        if (auto pending = held(key)) return pending->has_value();
        return inner.has(key);
    }
    void remove(std::string_view key) override {
        if (hold(key, std::nullopt)) return;
        inner.remove(key);
    }
    void removeAll() override { inner.removeAll(); }
    void flush() override { inner.flush(); }

    // Opens a batch on the calling thread (batches nest; the outermost commit writes).
    void BeginBatch() {
        std::lock_guard lock(batchMutex);
        if (depth++ == 0) {
            owner = std::this_thread::get_id();
            pending.clear();
        }
    }
    // Closes a batch; the outermost one writes what it gathered with `extra` in one
    // transaction. True when it landed (or there was nothing to write, or a batch is still open).
    bool CommitBatch(std::vector<Change> extra = {}) {
        std::vector<Change> changes;
        {
            std::lock_guard lock(batchMutex);
            if (depth == 0) return true;
            if (--depth > 0) {
                for (auto& change : extra) keep(std::move(change));
                return true;
            }
            changes = std::move(pending);
            pending.clear();
            owner = {};
        }
        for (auto& change : extra) changes.push_back(std::move(change));
        if (changes.empty()) return true;
        return setMany(changes);
    }
    // Keys gathered by the open batch so far (the moves' saves log them).
    std::size_t batchSize() const {
        std::lock_guard lock(batchMutex);
        return pending.size();
    }

    // True from a set that failed twice until the next set that lands.
    bool failing() const { return failingNow.load(); }
    // Sets that failed twice so far: a screen that saw n and now sees more tells the player.
    unsigned failures() const { return failedSets.load(); }

private:
    bool checked(bool saved) {
        if (!saved) ++failedSets;
        failingNow = !saved;
        return saved;
    }
    bool batching() const {
        std::lock_guard lock(batchMutex);
        return depth > 0 && owner == std::this_thread::get_id();
    }
    void keep(Change change) {
        for (auto& existing : pending) {
            if (existing.key == change.key) {
                existing.value = std::move(change.value);
                return;
            }
        }
        pending.push_back(std::move(change));
    }
    bool hold(std::string_view key, std::optional<Value> value) {
        std::lock_guard lock(batchMutex);
        if (depth == 0 || owner != std::this_thread::get_id()) return false;
        keep(Change{std::string(key), std::move(value)});
        return true;
    }
    // The batch's value for key: nullopt when the batch does not hold it, else the held
    // value (itself empty for a removal).
    std::optional<std::optional<Value>> held(std::string_view key) const {
        std::lock_guard lock(batchMutex);
        if (depth == 0 || owner != std::this_thread::get_id()) return std::nullopt;
        for (const auto& change : pending)
            if (change.key == key) return change.value;
        return std::nullopt;
    }
    template <class T>
    static T pendingAs(const std::optional<Value>& value, T fallback) {
        const T* typed = value ? std::get_if<T>(&*value) : nullptr;
        return typed ? *typed : fallback;
    }

    KeyValueStore& inner;
    std::atomic<bool> failingNow{false};
    std::atomic<unsigned> failedSets{0};
    mutable std::mutex batchMutex;
    int depth = 0;
    std::thread::id owner;
    std::vector<Change> pending;
};

}  // namespace tt::platform
