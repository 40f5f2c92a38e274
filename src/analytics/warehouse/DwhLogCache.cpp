/*
 * Turns each logging call into a closure that owns its arguments, and queues it. A periodic job
 * replays the queue into the client once SDK start-up is complete, so callers need not wait for
 * the client. The process-wide cache is rebuilt when the SDK runtime changes and takes over the
 * calls still queued.
 */
#include "analytics/warehouse/DwhLogCache.h"

#include <mutex>

#include <nlohmann/json.hpp>

#include "analytics/warehouse/DWHLog.h"
#include "analytics/warehouse/DwhMessage.h"
#include "analytics/warehouse/WarehouseLog.h"
#include "analytics/warehouse/WarehouseSettings.h"
#include "sdk/TesselMain.h"
#include "sdk/TesselRuntime.h"
#include "sdk/TesselThreadUtils.h"

namespace tt::analytics {

namespace {
// Guards both instance and instanceRuntime, which must change together.
std::mutex instanceMutex;
std::shared_ptr<DwhLogCache> instance;
const sdk::TesselRuntime* instanceRuntime = nullptr;
// Numbers the caches so each has its own job key, "DwhLogCache#0", then "DwhLogCache#1"; a
// replaced cache then unschedules its own job and not its successor's.
std::atomic<int> cacheNumber{0};

// Keeps an absent argument (null) distinct from an empty string in the logged arguments.
nlohmann::json optionalText(const std::optional<std::string>& text) {
    return text ? nlohmann::json(*text) : nlohmann::json(nullptr);
}
}  // namespace

// Creates the cache when there is none or when a different runtime is current. One made before any
// runtime existed is replaced when the first appears, which also picks up the stored period; while
// no runtime is current, the existing cache stays.
std::shared_ptr<DwhLogCache> DwhLogCache::Instance() {
    std::lock_guard lock(instanceMutex);
    const auto* runtime = sdk::TesselRuntime::current();
    if (!instance || (runtime != nullptr && instanceRuntime != runtime)) {
        std::chrono::milliseconds period = WarehouseSettings{}.cachePeriod;
        if (runtime != nullptr) {
            period = WarehouseSettings::load(runtime->store()).cachePeriod;
        }
        // Calls still waiting in a cache of an ended SDK run are carried over.
        auto fresh = Create([] { return DWHLog::Log(); }, period);
        if (instance) {
            while (auto call = instance->LogRequests.Dequeue()) {
                fresh->LogRequests.Enqueue(std::move(*call));
            }
        }
        instance = std::move(fresh);
        instanceRuntime = runtime;
    }
    return instance;
}

void DwhLogCache::Release() {
    // Declared before the lock so that it is destroyed after it: if this is the last reference,
    // the cache's destructor runs with the mutex already released. Calls still queued go with the
    // cache.
    std::shared_ptr<DwhLogCache> dropped;
    std::lock_guard lock(instanceMutex);
    dropped.swap(instance);
}

std::shared_ptr<DwhLogCache> DwhLogCache::Create(Target target, std::chrono::milliseconds period) {
    std::shared_ptr<DwhLogCache> cache(new DwhLogCache(std::move(target), period));
    // Scheduling needs weak_from_this, which is empty until a shared_ptr owns the object, so it
    // cannot move into the constructor.
    cache->ensureScheduled();
    return cache;
}

DwhLogCache::DwhLogCache(Target target, std::chrono::milliseconds period)
    : target(std::move(target)),
      period(period),
      jobKey("DwhLogCache#" + std::to_string(cacheNumber.fetch_add(1))) {}

DwhLogCache::~DwhLogCache() {
    sdk::TesselThreadUtils::Unschedule(jobKey);
}

void DwhLogCache::ensureScheduled() {
    if (scheduled.load()) {
        return;
    }
    // The job waits for the SDK itself, so no thread of ours has to sleep for it.
    std::weak_ptr<DwhLogCache> weak = weak_from_this();
    // The job holds only a weak pointer, so a scheduled job does not keep the cache alive. Ticks
    // before start-up is complete leave the queue untouched.
    const bool done = sdk::TesselThreadUtils::Schedule(
        jobKey,
        [weak] {
            if (auto self = weak.lock()) {
                if (sdk::TesselMain::InitComplete()) {
                    self->replay();
                }
            }
        },
        period);
    // A refused schedule leaves the flag false, and the next deferred call tries again.
    scheduled.store(done);
}

void DwhLogCache::defer(std::string name, const std::string& argumentsJson,
                        std::function<void(DWHLog&)> call) {
    // Logged first, because name is moved into the queued call on the next line.
    WarehouseLog::info("DwhLogCache => " + name + " " + argumentsJson);
    LogRequests.Enqueue(DeferredCall{std::move(name), std::move(call)});
    ensureScheduled();
}

void DwhLogCache::AdsLog(int maxPassedLevel, AdType type, std::optional<std::string> adWhere) {
    const nlohmann::json args = {maxPassedLevel, toText(type), optionalText(adWhere)};
    // Captures by copy, as the call runs later on the job, when the caller's arguments are gone.
    // The other deferred calls do the same.
    defer("AdsLog", args.dump(), [=](DWHLog& log) { log.AdsLog(maxPassedLevel, type, adWhere); });
}

void DwhLogCache::InAppLog(int maxPassedLevel, std::string productId, std::string currencyCode,
                           std::string price, std::string transactionId,
                           std::optional<std::string> purchaseToken,
                           std::optional<std::string> where) {
    // Only the log line gets the masked token; the closure below keeps the full one for the
    // record.
    const nlohmann::json args = {maxPassedLevel,
                                 productId,
                                 currencyCode,
                                 price,
                                 transactionId,
                                 purchaseToken ? nlohmann::json(dwh_rules::mask(*purchaseToken))
                                               : nlohmann::json(nullptr),
                                 optionalText(where)};
    defer("InAppLog", args.dump(), [=](DWHLog& log) {
        log.InAppLog(maxPassedLevel, productId, currencyCode, price, transactionId, purchaseToken,
                     where);
    });
}

void DwhLogCache::LevelLog(int level, int duration, int wave, std::optional<std::string> difficulty,
                           LevelStatus status) {
    const nlohmann::json args = {level, duration, wave, optionalText(difficulty), toText(status)};
    defer("LevelLog", args.dump(),
          [=](DWHLog& log) { log.LevelLog(level, duration, wave, difficulty, status); });
}

void DwhLogCache::ResourceLog(int maxPassedLevel, FlowType flowType,
                              std::optional<std::string> itemType,
                              std::optional<std::string> itemId,
                              std::optional<std::string> currency, int amount) {
    const nlohmann::json args = {maxPassedLevel,         toText(flowType),
                                 optionalText(itemType), optionalText(itemId),
                                 optionalText(currency), amount};
    defer("ResourceLog", args.dump(), [=](DWHLog& log) {
        log.ResourceLog(maxPassedLevel, flowType, itemType, itemId, currency, amount);
    });
}

void DwhLogCache::SessionLog(int sessionTime, std::string gameMod) {
    SessionLog(sessionTime, std::move(gameMod), {});
}

void DwhLogCache::SessionLog(int sessionTime, std::string gameMod,
                             std::function<void()> afterQueued) {
    const nlohmann::json args = {sessionTime, gameMod};
    // The cache's session call has no level, so 0 is passed. The four-argument overload is used
    // because it takes the callback.
    defer("SessionLog", args.dump(),
          [=](DWHLog& log) { log.SessionLog(0, sessionTime, gameMod, afterQueued); });
}

// Runs the queued calls against the client. The count serves the early exit and the log line; the
// loop does not rely on it, so calls queued meanwhile can be taken too.
void DwhLogCache::replay() {
    const std::size_t waiting = LogRequests.Count();
    if (waiting == 0) {
        return;
    }
    WarehouseLog::info(std::to_string(waiting) + " requests is waiting in the cache");
    const auto client = target ? target() : nullptr;
    if (!client) {
        return;  // kept for a later replay
    }
    // An empty take ends the loop if the queue is empty. If it reports entries after all, the take
    // is repeated, up to three empty takes per replay; successful takes do not reset the count.
    for (int emptyTakes = 0; emptyTakes < 3;) {
        auto request = LogRequests.Dequeue();
        if (!request) {
            ++emptyTakes;
            if (LogRequests.IsEmpty()) {
                break;
            }
            continue;
        }
        // The call has already left the queue, so one that throws is logged and dropped, and the
        // remaining calls still run.
        try {
            request->call(*client);
        } catch (const std::exception& failure) {
            WarehouseLog::error(request->name + " : " + failure.what());
        }
    }
}

}  // namespace tt::analytics
