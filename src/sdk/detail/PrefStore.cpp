/*
 * Gives every thread access to a text store whose calls are made on the main thread until goDirect
 * is called. Reads try the cache first; on a miss, and for writes, the main thread acts at once
 * while other threads queue a request and wait for drain to carry it out. The cache is keyed by
 * the plain SDK key and the store by the prefixed one. The store is changed before the cache, so a
 * store call that throws leaves the cache as it was.
 */
#include "sdk/detail/PrefStore.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "sdk/TesselLogUtils.h"
#include "sdk/TesselPrefUtils.h"

namespace tt::sdk::detail {

namespace {

// True for empty text too, since all_of holds for an empty range.
bool blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string storeKey(std::string_view key) {
    std::string full(TesselPrefUtils::kPrefix);
    full += key;
    return full;
}

}  // namespace

PrefStore::PrefStore(platform::KeyValueStore& store, std::thread::id mainThread,
                     int stopDrainDelayMs, std::chrono::milliseconds mainThreadWait)
    : store(store),
      mainThread(mainThread),
      stopDrainDelayMs(stopDrainDelayMs),
      mainThreadWait(mainThreadWait) {}

// Returns nullopt when the cache knows nothing about the key, which differs from Absent. Blank
// text counts as Absent, so a saved "  " reads back as if the key did not exist. text is optional
// and is written only for Present.
std::optional<PrefStore::Known> PrefStore::cached(std::string_view key, std::string* text) {
    std::lock_guard lock(cacheMutex);
    auto found = cache.find(key);
    if (found == cache.end()) return std::nullopt;
    if (!found->second || blank(*found->second)) return Known::Absent;
    if (text) *text = *found->second;
    return Known::Present;
}

PrefStore::Known PrefStore::lookup(std::string_view key, std::string* text) {
    if (auto known = cached(key, text)) return *known;
    // The main thread must not use handOff before goDirect: drain runs on this same thread, so the
    // wait could end only by timing out.
    if (std::this_thread::get_id() == mainThread) {
        load(std::string(key));
    } else if (!handOff(Kind::Get, key, {}, "Tessel Player Pref loading")) {
        // Unknown means that the main thread did not answer in time; callers must not take it for
        // Absent.
        return Known::Unknown;
    }
    // Deleted again in between: absent.
    return cached(key, text).value_or(Known::Absent);
}

bool PrefStore::save(std::string_view key, std::string_view text) {
    if (std::this_thread::get_id() == mainThread) {
        write(std::string(key), std::string(text));
        return true;
    }
    return handOff(Kind::Save, key, text, "Tessel Player Pref saving");
}

bool PrefStore::remove(std::string_view key) {
    if (std::this_thread::get_id() == mainThread) {
        erase(std::string(key));
        return true;
    }
    return handOff(Kind::Delete, key, {}, "Tessel Player Pref deleting");
}

bool PrefStore::saveBatch(BatchProducer produce) {
    if (!produce) return true;
    if (std::this_thread::get_id() == mainThread) {
        writeBatch(produce);
        return true;
    }
    return handOff(Kind::Batch, {}, {}, "Tessel Player Pref saving", std::move(produce));
}

void PrefStore::writeBatch(const BatchProducer& produce) {
    // Held from making the batch to updating the cache, so an older snapshot cannot be written
    // after a newer one. The mutex is not recursive, so produce must not save another batch on
    // this thread.
    std::lock_guard batchLock(batchMutex);
    const Batch batch = produce();
    if (batch.empty()) return;
    std::vector<platform::KeyValueStore::TextChange> changes;
    changes.reserve(batch.size());
    for (const auto& [key, text] : batch) changes.push_back({storeKey(key), text});
    if (!store.setTexts(changes)) {
        TesselLogUtils::Error("Tessel Player Pref batch not saved");
        return;
    }
    std::lock_guard lock(cacheMutex);
    for (const auto& [key, text] : batch) {
        if (text) {
            cache.insert_or_assign(key, *text);
        } else {
            // Forgets the key instead of recording it as absent, so the next lookup asks the store
            // again.
            cache.erase(key);
        }
    }
}

void PrefStore::load(const std::string& key) {
    std::string text = store.getText(storeKey(key));
    std::lock_guard lock(cacheMutex);
    // Empty text is cached as nullopt, so later lookups of a missing key are answered without the
    // store.
    cache.insert_or_assign(key, text.empty() ? std::nullopt
                                             : std::optional<std::string>(std::move(text)));
}

void PrefStore::write(const std::string& key, const std::string& text) {
    store.setText(storeKey(key), text);
    std::lock_guard lock(cacheMutex);
    cache.insert_or_assign(key, text);
}

void PrefStore::erase(const std::string& key) {
    store.remove(storeKey(key));
    std::lock_guard lock(cacheMutex);
    cache.erase(key);
}

void PrefStore::carryOut(Request& request) {
    try {
        switch (request.kind) {
        case Kind::Save:
            write(request.key, request.value);
            break;
        case Kind::Get:
            load(request.key);
            break;
        case Kind::Delete:
            erase(request.key);
            break;
        case Kind::Batch:
            writeBatch(request.produce);
            break;
        }
    } catch (const std::exception& failure) {
        TesselLogUtils::Error(failure);
    }
    // Also reached after a logged std::exception, so the waiting thread wakes at once instead of
    // sitting out its time-out.
    request.completion.finish();
}

bool PrefStore::handOff(Kind kind, std::string_view key, std::string_view value, const char* label,
                        BatchProducer produce) {
    // The request owns copies of key and value because it can outlive this call after a time-out.
    // For the same reason, whatever produce captures must stay valid until the request has run.
    auto request = std::make_shared<Request>();
    request->kind = kind;
    request->key = key;
    request->value = value;
    request->produce = std::move(produce);
    {
        std::unique_lock lock(queueMutex);
        // direct is read under the lock that guards the push. A request therefore either enters
        // the queue before goDirect drains it or is carried out here on the calling thread; it
        // cannot be stranded between the two.
        if (!direct) {
            requests.push_back(request);
            if (auto hook = onQueued) {
                // The hook runs unlocked, so it may call pending or drain without deadlock.
                lock.unlock();
                hook();
            }
        } else {
            lock.unlock();
            carryOut(*request);
            return true;
        }
    }
    if (request->completion.wait(mainThreadWait)) return true;
    // It stays queued and is carried out when the main thread comes back.
    TesselLogUtils::Warning(std::string(label) + " not responding");
    return false;
}

std::size_t PrefStore::pending() {
    std::lock_guard lock(queueMutex);
    return requests.size();
}

void PrefStore::drain() {
    std::deque<std::shared_ptr<Request>> batch;
    {
        std::lock_guard lock(queueMutex);
        // Takes the whole queue in one step and works through it unlocked, in arrival order, so of
        // two saves of one key the later wins. Requests that arrive meanwhile wait for the next
        // drain.
        batch.swap(requests);
    }
    for (auto& request : batch) carryOut(*request);
}

void PrefStore::onStop() {
    if (stopDrainDelayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(stopDrainDelayMs));
    // Draining comes before the flush so that what workers queued during the delay is part of what
    // gets flushed.
    drain();
    try {
        store.flush();
    } catch (const std::exception& failure) {
        TesselLogUtils::Error(failure);
    }
}

void PrefStore::goDirect() {
    {
        std::lock_guard lock(queueMutex);
        // Must be set before the drain: the other way round, a request queued between the two
        // steps would never be carried out.
        direct = true;
    }
    drain();
}

}  // namespace tt::sdk::detail
