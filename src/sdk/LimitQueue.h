#pragma once

// A bounded FIFO queue: when full, the oldest item makes room for the new one.
// Safe for any number of producer and consumer threads (one mutex; no caller-visible lock).

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace tt::sdk {

template <class T>
class LimitQueue {
public:
    explicit LimitQueue(std::size_t maxSize) : maxSize(maxSize) {}

    // Drops the oldest item while more than maxSize are held, then appends: at most maxSize + 1.
    // Returns how many were dropped.
    std::size_t Enqueue(T item) {
        std::lock_guard lock(mutex);
        std::size_t dropped = 0;
        while (items.size() > maxSize) {
            items.pop_front();
            ++dropped;
        }
        items.push_back(std::move(item));
        return dropped;
    }

    std::optional<T> Dequeue() {
        std::lock_guard lock(mutex);
        if (items.empty()) return std::nullopt;
        T item = std::move(items.front());
        items.pop_front();
        return item;
    }

    std::size_t Count() const {
        std::lock_guard lock(mutex);
        return items.size();
    }
    bool IsEmpty() const { return Count() == 0; }
    std::size_t MaxSize() const { return maxSize; }

    // A copy of the items, oldest first (for saving unsent work).
    std::vector<T> Snapshot() const {
        std::lock_guard lock(mutex);
        return std::vector<T>(items.begin(), items.end());
    }

    void Clear() {
        std::lock_guard lock(mutex);
        items.clear();
    }

private:
    const std::size_t maxSize;
    mutable std::mutex mutex;
    std::deque<T> items;
};

}  // namespace tt::sdk
