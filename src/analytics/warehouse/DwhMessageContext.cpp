/*
 * Supplies records with header values, URLs, running numbers and the session number, and tracks
 * which levels were passed in this run. Numbers are seeded from the store on first use, then
 * advanced in atomics, while the matching store writes are handed to runOnMain. Those writes hold
 * only a weak pointer, so the context must be owned by a shared_ptr or they do nothing.
 * persistCounters and appendCounters cover writes that are still queued at a stop.
 */
#include "analytics/warehouse/DwhMessageContext.h"

#include <chrono>
#include <thread>

#include "platform/foundation/time/WallClock.h"

namespace tt::analytics {

DwhMessageContext::DwhMessageContext(DwhPrefs& prefs, MainRunner runOnMain, SecondsClock nowSeconds)
    : store(prefs), mainRunner(std::move(runOnMain)), clock(std::move(nowSeconds)) {
    // -1 means unread, -2 means a thread is seeding the kind, and zero or more is the next number
    // to hand out.
    for (auto& next : nextApiId) {
        next.store(-1);
    }
}

namespace {
std::mutex staticMutex;
DwhHeader staticValues;
}  // namespace

void DwhMessageContext::setStaticHeader(DwhHeader header) {
    std::lock_guard lock(staticMutex);
    staticValues = std::move(header);
}

DwhHeader DwhMessageContext::staticHeader() {
    std::lock_guard lock(staticMutex);
    return staticValues;
}

void DwhMessageContext::setHeader(DwhHeader header) {
    std::lock_guard lock(headerMutex);
    ownHeader = std::move(header);
}

// The context's own header wins over the process-wide one. Its lock is released before
// staticHeader takes the other mutex, so the two are never held together.
DwhHeader DwhMessageContext::header() const {
    {
        std::lock_guard lock(headerMutex);
        if (ownHeader) {
            return *ownHeader;
        }
    }
    return staticHeader();
}

void DwhMessageContext::setBaseUrl(std::optional<std::string> value) {
    std::lock_guard lock(headerMutex);
    origin = std::move(value);
}

std::optional<std::string> DwhMessageContext::baseUrl() const {
    std::lock_guard lock(headerMutex);
    return origin;
}

std::string DwhMessageContext::url(std::string_view path) const {
    std::lock_guard lock(headerMutex);
    return origin.value_or(std::string()) + std::string(path);
}

// Without a runner the action runs on the calling thread before this returns.
void DwhMessageContext::runOnMain(std::function<void()> action) {
    if (mainRunner) {
        mainRunner(std::move(action));
    } else {
        action();
    }
}

std::int64_t DwhMessageContext::nowSeconds() const {
    if (clock) {
        return clock();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(
               platform::WallClock::Now().time_since_epoch())
        .count();
}

// The stored value is the next number, not the last one used: a stored 7 returns 7 and saves 8. An
// absent or negative value starts the kind at 0.
int DwhMessageContext::takeApiId(DwhKind kind, std::string_view className) {
    auto& next = nextApiId[static_cast<std::size_t>(kind)];
    const std::string key = std::string(className) + "app_id";
    if (next.load() < 0) {
        // May throw the SDK's time-out: nothing has been taken yet.
        std::int64_t stored = store.getInt(key).value_or(0);
        if (stored < 0) {
            stored = 0;
        }
        std::int64_t unread = -1;
        // One thread wins the exchange and seeds the kind; a loser drops the value it read and
        // waits below.
        if (next.compare_exchange_strong(unread, -2)) {
            {
                // The key is set before the number is published, so a reader that sees a number of
                // zero or more also finds its key.
                std::lock_guard lock(headerMutex);
                apiIdKeys[static_cast<std::size_t>(kind)] = key;
            }
            next.store(stored);
        }
    }
    while (next.load() == -2) {
        std::this_thread::yield();  // another thread is seeding this kind right now
    }
    const std::int64_t id = next.fetch_add(1);
    const auto kindIndex = static_cast<std::size_t>(kind);
    runOnMain([self = weak_from_this(), key, kindIndex] {
        if (auto context = self.lock()) {
            // Reads the counter when the write runs, not when it was queued, so a delayed write
            // cannot put back an older number.
            context->store.saveInt(key, context->nextApiId[kindIndex].load());
        }
    });
    return static_cast<int>(id);
}

void DwhMessageContext::appendCounters(DwhPrefs::Batch& batch) {
    for (std::size_t kind = 0; kind < nextApiId.size(); ++kind) {
        const std::int64_t next = nextApiId[kind].load();
        std::string key;
        {
            std::lock_guard lock(headerMutex);
            key = apiIdKeys[kind];
        }
        // Skips kinds that are unread or still being seeded, leaving their stored values alone.
        if (next >= 0 && !key.empty()) batch.emplace_back(key, std::to_string(next));
    }
    // Session numbers start at 1, so the unset -1 is left out. Unlike the kinds' counters, this is
    // the number in use, not the next one.
    if (const std::int64_t id = session.load(); id > 0)
        batch.emplace_back(std::string(kSessionCountKey), std::to_string(id));
}

// Writes to the store directly instead of through runOnMain, so nothing is left queued when it
// returns.
void DwhMessageContext::persistCounters() {
    for (std::size_t kind = 0; kind < nextApiId.size(); ++kind) {
        const std::int64_t next = nextApiId[kind].load();
        std::string key;
        {
            std::lock_guard lock(headerMutex);
            key = apiIdKeys[kind];
        }
        if (next >= 0 && !key.empty()) {
            store.saveInt(key, next);
        }
    }
    if (const std::int64_t id = session.load(); id > 0) {
        store.saveInt(std::string(kSessionCountKey), id);
    }
}

// Asks the in-memory set first, because the store write of a claim may still be queued. It
// reserves nothing; claimPass decides between competing records.
bool DwhMessageContext::levelStillOpen(int level) {
    {
        std::lock_guard lock(passedMutex);
        if (passedThisRun.count(level) != 0) {
            return false;
        }
    }
    return !store.hasKey(passedLevelKey(level));
}

bool DwhMessageContext::claimPass(int level) {
    {
        std::lock_guard lock(passedMutex);
        // The insert is the claim itself: of two threads passing the same level, one gets true.
        // The store is not consulted, so passes from earlier runs show up only in levelStillOpen.
        if (!passedThisRun.insert(level).second) {
            return false;
        }
    }
    // Taken now so the saved time is that of the claim, not of the later write.
    const std::int64_t when = nowSeconds();
    runOnMain([self = weak_from_this(), level, when] {
        if (auto context = self.lock()) {
            context->store.saveInt(passedLevelKey(level), when);
        }
    });
    return true;
}

// A stored 4 makes this run's number 5, and later calls return 5 again; an empty store gives 1. If
// the read throws, session stays -1 and the next call tries again.
int DwhMessageContext::sessionId() {
    if (session.load() < 0) {
        std::int64_t last = store.getInt(std::string(kSessionCountKey)).value_or(0);
        if (last < 0) {
            last = 0;
        }
        std::int64_t unset = -1;
        // Only the winning thread saves; a loser falls through and returns the winner's number.
        if (session.compare_exchange_strong(unset, last + 1)) {
            const std::int64_t id = last + 1;
            runOnMain([self = weak_from_this(), id] {
                if (auto context = self.lock()) {
                    context->store.saveInt(std::string(kSessionCountKey), id);
                }
            });
        }
    }
    return static_cast<int>(session.load());
}

}  // namespace tt::analytics
