#pragma once

// The state behind TesselPrefUtils: the cache and the requests handed to the main thread.
// Owned by TesselRuntime. lookup/save/remove: any thread. drain/onStop/goDirect: main thread.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/foundation/store/KeyValueStore.h"
#include "sdk/detail/Completion.h"

namespace tt::sdk::detail {

class PrefStore {
public:
    enum class Known { Present, Absent, Unknown };

    PrefStore(platform::KeyValueStore& store, std::thread::id mainThread, int stopDrainDelayMs,
              std::chrono::milliseconds mainThreadWait);

    // SDK key -> JSON text, or none to remove it.
    using Batch = std::vector<std::pair<std::string, std::optional<std::string>>>;
    using BatchProducer = std::function<Batch()>;

    Known lookup(std::string_view key, std::string* text);
    bool save(std::string_view key, std::string_view text);
    bool remove(std::string_view key);
    // The batch is made on the thread that writes it, right before the one transaction, so
    // of two batches the later one always writes the newer state.
    bool saveBatch(BatchProducer produce);

    void drain();
    std::size_t pending();
    void setOnQueued(std::function<void()> hook) {
        std::lock_guard lock(queueMutex);
        onQueued = std::move(hook);
    }
    // Stop listener: give workers a moment, carry out what they queued, write the store to disk.
    void onStop();
    // After quit nobody pumps the main thread: carry out what is queued and go straight to the
    // store from then on (the store itself is thread-safe).
    void goDirect();

private:
    enum class Kind { Save = 0, Get = 1, Delete = 2, Batch = 3 };
    struct Request {
        Kind kind;
        std::string key;
        std::string value;
        BatchProducer produce;
        Completion completion;
    };

    void load(const std::string& key);
    void write(const std::string& key, const std::string& text);
    void erase(const std::string& key);
    void writeBatch(const BatchProducer& produce);
    void carryOut(Request& request);
    // Hands the request to the main thread (or does it here after quit); false on time-out.
    bool handOff(Kind kind, std::string_view key, std::string_view value, const char* label,
                 BatchProducer produce = {});
    std::optional<Known> cached(std::string_view key, std::string* text);

    platform::KeyValueStore& store;
    const std::thread::id mainThread;
    const int stopDrainDelayMs;
    const std::chrono::milliseconds mainThreadWait;

    std::mutex cacheMutex;
    // Present with nullopt: known to be absent.
    std::map<std::string, std::optional<std::string>, std::less<>> cache;

    std::mutex batchMutex;  // one batch at a time, from its making to its write
    std::mutex queueMutex;
    std::deque<std::shared_ptr<Request>> requests;
    bool direct = false;
    std::function<void()> onQueued;
};

}  // namespace tt::sdk::detail
