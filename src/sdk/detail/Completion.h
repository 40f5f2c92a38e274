#pragma once

// "Done, and how it went", set once by the thread that did the work and waited on by another.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "sdk/TesselTypes.h"

namespace tt::sdk::detail {

class Completion {
public:
    // Marks it done with the failure, if any, and wakes every waiter.
    void finish(std::optional<TesselFailure> result = std::nullopt) {
        {
            std::lock_guard lock(mutex);
            done = true;
            failure = std::move(result);
        }
        changed.notify_all();
    }
    bool isDone() const {
        std::lock_guard lock(mutex);
        return done;
    }
    std::optional<TesselFailure> failed() const {
        std::lock_guard lock(mutex);
        return failure;
    }
    // True once done; false when the timeout came first.
    bool wait(std::chrono::milliseconds timeout) const {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, timeout, [&] { return done; });
    }

private:
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    bool done = false;
    std::optional<TesselFailure> failure;
};

}  // namespace tt::sdk::detail
