/*
 * Turns log calls into records, queues them and posts them as JSON to the warehouse origin. Log
 * methods give submit a builder; enqueueBuilt wraps the result and routes it to the kept list,
 * WaitingQueue or NoWaitingQueue, which two repeating jobs drain. Kept records stay in memory and
 * in the store until they are sent or pushed out by the limit, while ordinary waiting records
 * reach the store when save runs on a game stop and come back through load. keptMutex guards the
 * kept list, savedOthers, stopped and storedCount; persistMutex keeps save and load apart.
 */
#include "analytics/warehouse/DWHLog.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "analytics/counters/ResourceCounter.h"
#include "analytics/warehouse/DwhAdsLog.h"
#include "analytics/warehouse/DwhInAppLog.h"
#include "analytics/warehouse/DwhLevelLog.h"
#include "analytics/warehouse/DwhMessageException.h"
#include "analytics/warehouse/DwhResourceLog.h"
#include "analytics/warehouse/DwhRetentionLog.h"
#include "analytics/warehouse/DwhSessionLog.h"
#include "analytics/warehouse/TesselDwhPrefs.h"
#include "analytics/warehouse/WarehouseLog.h"
#include "platform/foundation/store/KeyValueStore.h"
#include "sdk/TesselHostUtils.h"
#include "sdk/TesselMain.h"
#include "sdk/TesselNetUtils.h"
#include "sdk/TesselRuntime.h"
#include "sdk/TesselThreadUtils.h"
#include "sdk/TesselTypes.h"

namespace tt::analytics {

namespace {

// Held while the shared client is looked up, made or released, so two threads calling Log cannot
// each make one.
std::mutex instanceMutex;
std::shared_ptr<DWHLog> instance;
const sdk::TesselRuntime* instanceRuntime = nullptr;  // the runtime the instance was made in
std::atomic<int> clientNumber{0};

// A ThreadException counts as "not on the main thread", so while the SDK runs the callers queue
// their work instead of doing it here.
bool onMainThread() {
    try {
        return sdk::TesselHostUtils::IsMainThread();
    } catch (const sdk::ThreadException&) {
        return false;
    }
}

bool sdkRunning() {
    const auto* runtime = sdk::TesselRuntime::current();
    return runtime != nullptr && runtime->applicationRunning();
}

// Runs the action on the main thread: now when already there, else queued. Without a
// running SDK there is no other thread to wait for, so it runs at once.
void runOnMainThread(std::function<void()> action) {
    if (onMainThread() || !sdkRunning()) {
        action();
        return;
    }
    // Both callbacks below need the action, so they share one copy of it.
    auto shared = std::make_shared<std::function<void()>>(std::move(action));
    sdk::TesselHostUtils::Trigger([shared] { (*shared)(); },
                                  [shared](const sdk::TesselFailure& failure) {
                                      // The SDK stopped between the check above and the queuing:
                                      // the action runs on this thread rather than being lost.
                                      // Other failures are logged and the action is not run again.
                                      if (failure.kind == sdk::TesselFailure::Kind::NotRunning) {
                                          (*shared)();
                                      } else {
                                          WarehouseLog::error(failure.message);
                                      }
                                  });
}

// Sleeps in slices of at most 50 ms and looks at the SDK between them, so a stop cuts a long wait
// short. A total of 120 ms becomes roughly 50, 50 and 20.
void sleepWhileRunning(std::chrono::milliseconds total) {
    const auto end = std::chrono::steady_clock::now() + total;
    for (auto now = std::chrono::steady_clock::now(); now < end && sdkRunning();
         now = std::chrono::steady_clock::now()) {
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            end - now, std::chrono::milliseconds(50)));
    }
}

}  // namespace

std::shared_ptr<DWHLog> DWHLog::Log() {
    // An early call is reported but not refused: a client is still returned as long as there is a
    // runtime.
    if (!sdk::TesselMain::InitComplete()) {
        WarehouseLog::error("Tessel SDK initialization incomplete, please check the value of "
                            "TesselMain.InitComplete before calling!!!");
    }
    // Declared before the lock so that it is destroyed after the unlock; if this is the last
    // reference, the old client's destructor runs without instanceMutex held.
    std::shared_ptr<DWHLog> stale;
    std::lock_guard lock(instanceMutex);
    auto* runtime = sdk::TesselRuntime::current();
    if (instance && instanceRuntime != runtime) {
        stale.swap(instance);  // made for an SDK run that has ended
    }
    if (!instance) {
        if (runtime == nullptr) {
            WarehouseLog::error("DWHLog needs a running Tessel SDK");
            return nullptr;
        }
        Options options;
        options.settings = WarehouseSettings::load(runtime->store());
        options.settingsStore = &runtime->store();
        instance = Create(std::move(options));
        instanceRuntime = runtime;
        instance->setResourceCounter(
            [](int maxPassedLevel, FlowType flowType, std::optional<std::string> itemType,
               std::optional<std::string> itemId, std::optional<std::string> currency, int amount) {
                // The analytics:: prefix is needed: inside DWHLog the plain name means the
                // callback type that setResourceCounter takes, not the summing class.
                analytics::ResourceCounter::Instance()->Summarize(
                    maxPassedLevel, flowType, std::move(itemType), std::move(itemId),
                    std::move(currency), amount);
            });
    }
    return instance;
}

void DWHLog::Release() {
    // Declared ahead of the lock for the same reason as stale in Log: the client is destroyed once
    // the mutex is free. instanceRuntime may keep its old value, since Log makes a new client
    // whenever instance is empty.
    std::shared_ptr<DWHLog> dropped;
    std::lock_guard lock(instanceMutex);
    dropped.swap(instance);
}

// Construction and start are separate steps because start calls weak_from_this, which gives
// nothing until the shared_ptr here owns the client.
std::shared_ptr<DWHLog> DWHLog::Create(Options options) {
    std::shared_ptr<DWHLog> client(new DWHLog(std::move(options)));
    client->start();
    return client;
}

// The number in jobKey keeps the schedules of several clients apart, as in "DWHLog#0.waiting" and
// "DWHLog#1.waiting", so destroying one client does not unschedule the jobs of another.
DWHLog::DWHLog(Options givenOptions)
    : options(std::move(givenOptions)),
      prefs(options.prefs ? options.prefs : std::make_shared<TesselDwhPrefs>()),
      messages(std::make_shared<DwhMessageContext>(*prefs, runOnMainThread)),
      jobKey("DWHLog#" + std::to_string(clientNumber.fetch_add(1))) {
    messages->setBaseUrl(options.settings.baseUrl);
}

// The jobs hold weak pointers only, so a client can go away while they are still scheduled; the
// keys here must match the ones used in start.
DWHLog::~DWHLog() {
    sdk::TesselThreadUtils::Unschedule(jobKey + ".waiting");
    sdk::TesselThreadUtils::Unschedule(jobKey + ".noWaiting");
}

void DWHLog::start() {
    // Records left by an earlier run are read back first. The read is done on the main thread
    // while the SDK runs, and on the calling thread otherwise.
    if (WaitingQueue.IsEmpty()) {
        if (onMainThread() || !sdkRunning()) {
            load();
        } else {
            retryOnMain([](DWHLog& self) { self.load(); });
        }
    }
    std::weak_ptr<DWHLog> weak = weak_from_this();
    sdk::TesselHostUtils::OnGameStop("DWHLog", 2, [weak] {
        if (auto self = weak.lock()) {
            self->save();
        }
    });
    sdk::TesselHostUtils::OnGameContinue("DWHLog", 0, [weak] {
        if (auto self = weak.lock()) {
            self->load();
        }
    });
    const auto delay = options.settings.startDelay;
    const auto period = options.settings.flushPeriod;
    const std::string key = jobKey;
    sdk::TesselThreadUtils::Execute([weak, delay, period, key] {
        sleepWhileRunning(delay);
        // The client may have been released during the delay; then no jobs are scheduled for it.
        if (weak.expired()) {
            return;
        }
        sdk::TesselThreadUtils::Schedule(
            key + ".waiting",
            [weak] {
                if (auto self = weak.lock()) {
                    self->flushWaiting();
                }
            },
            period);
        sdk::TesselThreadUtils::Schedule(
            key + ".noWaiting",
            [weak] {
                if (auto self = weak.lock()) {
                    self->flushNoWaiting();
                }
            },
            period);
    });
}

// ---- queuing ----

void DWHLog::AdsLog(int maxPassedLevel, AdType type, std::optional<std::string> adWhere) {
    // The builder copies its arguments instead of moving them on, because submit may have to call
    // it again later. It captures a bare this, which holds because retryOnMain runs a retry only
    // while it owns a reference to the client.
    submit([this, maxPassedLevel, type, adWhere] {
        return std::make_shared<DwhAdsLog>(*messages, maxPassedLevel, type, adWhere);
    });
}

void DWHLog::InAppLog(int maxPassedLevel, std::string productId, std::string currencyCode,
                      std::string price, std::string transactionId,
                      std::optional<std::string> purchaseToken, std::optional<std::string> where) {
    submit([this, maxPassedLevel, productId, currencyCode, price, transactionId, purchaseToken,
            where] {
        return std::make_shared<DwhInAppLog>(*messages, maxPassedLevel, productId, currencyCode,
                                             price, transactionId, purchaseToken, where);
    });
}

void DWHLog::LevelLog(int level, int duration, int wave, std::optional<std::string> difficulty,
                      LevelStatus status) {
    submit([this, level, duration, wave, difficulty, status] {
        return std::make_shared<DwhLevelLog>(*messages, level, duration, wave, difficulty, status);
    });
}

void DWHLog::ResourceLog(int maxPassedLevel, FlowType flowType, std::optional<std::string> itemType,
                         std::optional<std::string> itemId, std::optional<std::string> currency,
                         int amount) {
    ResourceCounter counter;
    {
        // The callback is copied under the lock and called without it, so the counter's own work
        // never runs with optionsMutex held.
        std::lock_guard lock(optionsMutex);
        counter = resourceCounter;
    }
    if (counter) {
        counter(maxPassedLevel, flowType, std::move(itemType), std::move(itemId),
                std::move(currency), amount);
    } else {
        // No counter to sum them yet: send each change rather than lose it.
        ResourceSummaryLog(maxPassedLevel, flowType, std::move(itemType), std::move(itemId),
                           std::move(currency), amount);
    }
}

void DWHLog::SessionLog(int sessionTime, std::string gameMod) {
    SessionLog(0, sessionTime, std::move(gameMod));
}

void DWHLog::SessionLog(int maxPassedLevel, int sessionTime, std::string gameMod) {
    SessionLog(maxPassedLevel, sessionTime, std::move(gameMod), {});
}

// afterQueued runs once the record is in a queue or the kept list, also when that took retries. It
// does not run for a record that was rejected or dropped on the way.
void DWHLog::SessionLog(int maxPassedLevel, int sessionTime, std::string gameMod,
                        std::function<void()> afterQueued) {
    submit(
        [this, maxPassedLevel, sessionTime, gameMod] {
            return std::make_shared<DwhSessionLog>(*messages, maxPassedLevel, sessionTime, gameMod);
        },
        0, std::move(afterQueued));
}

void DWHLog::RetentionLog(int day, std::string localDate) {
    submit([this, day, localDate] {
        return std::make_shared<DwhRetentionLog>(*messages, day, localDate);
    });
}

void DWHLog::ResourceSummaryLog(int maxPassedLevel, FlowType flowType,
                                std::optional<std::string> itemType,
                                std::optional<std::string> itemId,
                                std::optional<std::string> currency, int amount) {
    submit([this, maxPassedLevel, flowType, itemType, itemId, currency, amount] {
        return std::make_shared<DwhResourceLog>(*messages, maxPassedLevel, flowType, itemType,
                                                itemId, currency, amount);
    });
}

void DWHLog::InternalLogManager::RetentionLog(int day, std::string localDate) {
    if (auto client = DWHLog::Log()) {
        client->RetentionLog(day, std::move(localDate));
    }
}

void DWHLog::InternalLogManager::ResourceLog(int maxPassedLevel, FlowType flowType,
                                             std::optional<std::string> itemType,
                                             std::optional<std::string> itemId,
                                             std::optional<std::string> currency, int amount) {
    // The amount is a finished sum here, so it goes to ResourceSummaryLog. Passing it to
    // ResourceLog would feed it back into the counter that has just sent it, and it would never
    // reach a queue.
    if (auto client = DWHLog::Log()) {
        client->ResourceSummaryLog(maxPassedLevel, flowType, std::move(itemType), std::move(itemId),
                                   std::move(currency), amount);
    }
}

void DWHLog::setResourceCounter(ResourceCounter counter) {
    std::lock_guard lock(optionsMutex);
    resourceCounter = std::move(counter);
}

// Runs the builder and passes the record on. A rejected record is logged and dropped, since
// building it again would not help; a ThreadException leads to another try through retryOnMain.
void DWHLog::submit(const Builder& build, int attempt, AfterQueued afterQueued) {
    std::shared_ptr<DwhMessage> message;
    try {
        message = build();
    } catch (const DwhMessageException& rejected) {
        WarehouseLog::warning(rejected.what());
        return;
    } catch (const sdk::ThreadException& late) {
        // Only reads come before a record is accepted, so nothing was taken: build it again there.
        WarehouseLog::warning(late.what());
        // attempt starts at 0, so a limit of N allows N + 1 tries. enqueueBuilt continues from the
        // same number, so building and wrapping share one allowance.
        if (attempt >= kRetriesOnMain) {
            WarehouseLog::error("Warehouse record dropped: the preference store does not answer");
            return;
        }
        retryOnMain([build, attempt, afterQueued](DWHLog& self) {
            self.submit(build, attempt + 1, afterQueued);
        });
        return;
    } catch (const std::exception& failure) {
        WarehouseLog::error(failure.what());
        return;
    }
    enqueueBuilt(message, attempt, std::move(afterQueued));
}

// Second half of submit: wraps the built message and puts it where its queue type says. A retry
// from here repeats only the wrapping, not the build.
void DWHLog::enqueueBuilt(const std::shared_ptr<DwhMessage>& message, int attempt,
                          AfterQueued afterQueued) {
    DataWrapper wrapper;
    try {
        wrapper = DwhMessage::Wrap(message, *messages);
    } catch (const sdk::ThreadException& late) {
        // The running number was not taken; keep the record already built.
        WarehouseLog::warning(late.what());
        if (attempt >= kRetriesOnMain) {
            WarehouseLog::error("Warehouse record dropped: the preference store does not answer");
            return;
        }
        retryOnMain([message, attempt, afterQueued](DWHLog& self) {
            self.enqueueBuilt(message, attempt + 1, afterQueued);
        });
        return;
    } catch (const std::exception& failure) {
        WarehouseLog::error(failure.what());
        return;
    }
    switch (message->queue()) {
    case DwhQueue::Waiting:
        if (wrapper.retryUntilSent()) {
            // keep must come first, because persistStored writes what is in the kept list. Writing
            // right away, without waiting for a game stop, lets the record outlast a run that ends
            // without save.
            keep(std::move(wrapper));
            persistStored();
        } else {
            enqueueOrdinary(WaitingQueue, std::move(wrapper));
        }
        break;
    case DwhQueue::NoWaiting:
        enqueueOrdinary(NoWaitingQueue, std::move(wrapper));
        break;
    case DwhQueue::None:
        WarehouseLog::warning(std::string(message->className()) +
                              " records are not sent by this client");
        return;
    }
    if (afterQueued) afterQueued();
}

// Runs the action on the main thread if the client still exists by then, and drops it silently
// otherwise. With no running SDK the action runs before this call returns, on the caller's thread.
void DWHLog::retryOnMain(std::function<void(DWHLog&)> action) {
    std::weak_ptr<DWHLog> weak = weak_from_this();
    runOnMainThread([weak, action = std::move(action)] {
        if (auto self = weak.lock()) {
            action(*self);
        }
    });
}

// ---- sending ----

std::optional<std::string> DWHLog::currentOrigin() {
    if (options.settingsStore == nullptr ||
        !options.settingsStore->has(WarehouseSettings::kBaseUrlKey)) {
        return options.settings.baseUrl;
    }
    const std::string text = options.settingsStore->getText(WarehouseSettings::kBaseUrlKey);
    auto origin = WarehouseSettings::parseOrigin(text);
    std::lock_guard lock(optionsMutex);
    // The same bad text is reported once, not at every flush: three flushes that find one bad
    // value log one warning. An empty text is not reported.
    if (!origin && !text.empty() && text != lastBadOrigin) {
        WarehouseLog::warning(std::string("Setting ") +
                              std::string(WarehouseSettings::kBaseUrlKey) +
                              " is not an https origin; warehouse records are kept, not sent");
    }
    // A good origin clears the remembered text, so if the bad value comes back later it is
    // reported again.
    lastBadOrigin = origin ? std::string() : text;
    messages->setBaseUrl(origin);
    return origin;
}

// Makes one attempt and returns true only for an ok result; requeuing or dropping is left to the
// caller. failures is used for the log text alone.
bool DWHLog::send(const DataWrapper& wrapper, const std::string& origin, int failures) {
    const std::string target = origin + wrapper.path();
    const auto result = sdk::TesselNetUtils::DoRequest("POST", target, wrapper.toJsonText(),
                                                       options.settings.sendTimeout);
    if (result.ok()) {
        WarehouseLog::info("Message is sent to " + target + ":" +
                           sdk::TesselNetUtils::LogExcerpt(result.body));
        return true;
    }
    if (result.isCancellation()) {
        WarehouseLog::error("Sending message to server fail count " + std::to_string(failures));
    } else {
        WarehouseLog::error(result.message);
    }
    return false;
}

// Returns false while save is moving and writing records, which makes flushWaiting end its pass.
bool DWHLog::beginTake() {
    std::lock_guard lock(takeMutex);
    return !savingNow;
}

void DWHLog::endTake() {}

// Includes kept records that are in flight, so the count can be above zero while takeNext has
// nothing to give.
std::size_t DWHLog::waitingCount() const {
    std::lock_guard lock(keptMutex);
    return kept.size() + WaitingQueue.Count();
}

std::vector<DataWrapper> DWHLog::waitingSnapshot() const {
    std::vector<DataWrapper> all;
    {
        std::lock_guard lock(keptMutex);
        for (const auto& record : kept) all.push_back(record.wrapper);
    }
    for (auto& wrapper : WaitingQueue.Snapshot()) all.push_back(std::move(wrapper));
    return all;
}

void DWHLog::enqueueOrdinary(sdk::LimitQueue<DataWrapper>& queue, DataWrapper wrapper) {
    // fetch_add returns the value before the addition, hence the second gone: with 7 dropped
    // earlier and 1 now, the log says 8.
    if (const std::size_t gone = queue.Enqueue(std::move(wrapper)); gone > 0) {
        const std::size_t total = dropped.fetch_add(gone) + gone;
        WarehouseLog::warning("Warehouse queue over its limit of " + std::to_string(kQueueLimit) +
                              ": dropped the " + std::to_string(gone) + " oldest (" +
                              std::to_string(total) + " this run)");
    }
}

void DWHLog::keep(DataWrapper wrapper) {
    std::size_t gone = 0;
    {
        std::lock_guard lock(keptMutex);
        // The id lets sentKept and failedKept find the record again after a send. A keepId of 0
        // marks an ordinary record in flushWaiting.
        wrapper.keepId = nextKeepId++;
        // Braced initialisers are evaluated left to right, so keepId is read before wrapper is
        // moved from.
        kept.push_back(Kept{wrapper.keepId, std::move(wrapper), false});
        // Never more than the queue's limit; the oldest not in flight makes room.
        while (kept.size() > kQueueLimit + 1) {
            auto oldest = std::find_if(kept.begin(), kept.end(),
                                       [](const Kept& record) { return !record.inFlight; });
            // Every record left is being sent, and those are not removed, so the list stays over
            // the limit for now.
            if (oldest == kept.end()) break;
            kept.erase(oldest);
            ++gone;
        }
    }
    if (gone > 0) {
        const std::size_t total = dropped.fetch_add(gone) + gone;
        WarehouseLog::warning("Warehouse queue over its limit of " + std::to_string(kQueueLimit) +
                              ": dropped the " + std::to_string(gone) + " oldest (" +
                              std::to_string(total) + " this run)");
    }
}

// Even takes try the kept list first and odd takes try WaitingQueue first; either falls back to
// the other when it finds nothing.
std::optional<DataWrapper> DWHLog::takeNext() {
    // Kept and other records take turns, so a failing kept record never starves the others.
    const bool keptFirst = (takes++ % 2) == 0;
    auto fromKept = [this]() -> std::optional<DataWrapper> {
        std::lock_guard lock(keptMutex);
        for (auto& record : kept) {
            if (!record.inFlight) {
                // A kept record is only marked and copied, so it stays in the list and in the
                // store during the send. An ordinary one leaves its queue when taken.
                record.inFlight = true;
                return record.wrapper;
            }
        }
        return std::nullopt;
    };
    if (keptFirst) {
        if (auto wrapper = fromKept()) return wrapper;
        return WaitingQueue.Dequeue();
    }
    if (auto wrapper = WaitingQueue.Dequeue()) return wrapper;
    return fromKept();
}

// Finds the record by id, since the list may have changed during the send, then rewrites the store
// without it. If the app dies before that write, the next load finds the record and it is sent
// again.
void DWHLog::sentKept(std::uint64_t id) {
    {
        std::lock_guard lock(keptMutex);
        kept.erase(std::remove_if(kept.begin(), kept.end(),
                                  [id](const Kept& record) { return record.id == id; }),
                   kept.end());
    }
    persistStored();
}

void DWHLog::failedKept(std::uint64_t id, int failCount) {
    std::lock_guard lock(keptMutex);
    auto found = std::find_if(kept.begin(), kept.end(),
                              [id](const Kept& record) { return record.id == id; });
    if (found == kept.end()) return;
    // Moved out before the erase, which destroys the element. With A, B, C in the list and A
    // failing, the order becomes B, C, A.
    Kept record = std::move(*found);
    kept.erase(found);
    record.inFlight = false;
    record.wrapper.FailCount = failCount;
    kept.push_back(std::move(record));  // others get their turn before it is tried again
}

// Lists the whole stored state as key and value pairs: kept records, then savedOthers, numbered
// from 0 without gaps, then the size. The caller must not hold keptMutex.
DwhPrefs::Batch DWHLog::storedBatch(bool withCounters) {
    DwhPrefs::Batch batch;
    std::lock_guard lock(keptMutex);
    int count = 0;
    auto add = [&](const DataWrapper& wrapper) {
        batch.emplace_back(std::string(kEntryKey) + std::to_string(count++), wrapper.toJsonText());
    };
    for (const auto& record : kept) add(record.wrapper);
    for (const auto& wrapper : savedOthers) add(wrapper);
    // Covers entries left from a longer earlier batch. With storedCount 5 and 3 records now,
    // entries 0 to 2 get text, 3 and 4 get nullopt, and the size is "3".
    for (int i = count; i < storedCount; ++i)
        batch.emplace_back(std::string(kEntryKey) + std::to_string(i), std::nullopt);
    storedCount = count;
    // With no records the size is nullopt too, and load reads a missing size as 0.
    batch.emplace_back(std::string(kSizeKey),
                       count > 0 ? std::optional<std::string>(std::to_string(count))
                                 : std::nullopt);
    if (withCounters) messages->appendCounters(batch);
    return batch;
}

// Hands over a function instead of a finished batch, so the contents are those at the moment it is
// called. That function locks keptMutex, so release the mutex before calling this. If the client
// is gone by then, the batch is empty.
void DWHLog::persistStored(bool withCounters) {
    std::weak_ptr<DWHLog> weak = weak_from_this();
    prefs->saveBatch([weak, withCounters] {
        auto self = weak.lock();
        return self ? self->storedBatch(withCounters) : DwhPrefs::Batch{};
    });
}

void DWHLog::flushWaiting() {
    const auto origin = currentOrigin();
    if (!origin) {
        return;  // kept until an origin is set
    }
    const std::size_t waiting = waitingCount();
    if (waiting > 0) {
        WarehouseLog::info(std::to_string(waiting) +
                           " requests is waiting in the main execute queue");
    }
    // Counts failures in a row: a success sets it back to 0, and the pass ends when it reaches
    // kFailuresPerFlush.
    int failures = 0;
    while (waitingCount() > 0 && failures < kFailuresPerFlush && sdkRunning()) {
        if (!beginTake()) {
            break;  // a save holds the queue; the next flush goes on
        }
        auto wrapper = takeNext();
        if (!wrapper) break;  // only kept records in flight are left
        if (send(*wrapper, *origin, failures + 1)) {
            failures = 0;
            if (wrapper->keepId != 0) sentKept(wrapper->keepId);
        } else {
            ++failures;
            // This count belongs to the record and goes with it over later flushes, unlike
            // failures, which covers this pass only.
            ++wrapper->FailCount;
            if (wrapper->keepId != 0) {
                failedKept(wrapper->keepId, wrapper->FailCount);
            } else if (wrapper->isLegal()) {
                bool keepInStore = false;
                {
                    // Taken before a stop and failed after it: kept with the saved records.
                    std::lock_guard lock(keptMutex);
                    // Read under keptMutex, the same lock under which save sets it and load clears
                    // it. Such a record was in no queue while save ran, so save could not pick it
                    // up itself.
                    if (stopped) {
                        savedOthers.push_back(*wrapper);
                        keepInStore = true;
                    }
                }
                if (keepInStore) {
                    persistStored();
                } else {
                    // Goes to the queue through the normal limit check, so putting a failed record
                    // back can push out the oldest one.
                    enqueueOrdinary(WaitingQueue, std::move(*wrapper));
                }
            }
        }
        // Counts finished attempts, failed ones included.
        sendsFinished.fetch_add(1);
        std::this_thread::sleep_for(options.settings.sendGap);
    }
    if (failures >= kFailuresPerFlush) {
        WarehouseLog::warning("The connection to server is unstable");
    }
}

void DWHLog::flushNoWaiting() {
    // Asked before anything is taken: without an origin the records stay in NoWaitingQueue. They
    // are not part of what save writes.
    const auto origin = currentOrigin();
    if (!origin) {
        return;
    }
    while (sdkRunning()) {
        auto wrapper = NoWaitingQueue.Dequeue();
        if (!wrapper) {
            break;
        }
        send(*wrapper, *origin, 1);  // sent once: a failure is logged and the record dropped
    }
}

// ---- keeping records across stops ----

void DWHLog::save() {
    // Held to the end, so a load triggered by a game continue waits until this save is through.
    std::lock_guard persist(persistMutex);
    {
        std::lock_guard lock(takeMutex);
        savingNow = true;
    }
    int count = 0;
    {
        std::lock_guard lock(keptMutex);
        // From here on, an ordinary record whose send fails goes to savedOthers and the store
        // instead of back to WaitingQueue.
        stopped = true;
        // Kept records are in the store already; the others fill the rest of the 100.
        const std::size_t room =
            kSavedLimit > static_cast<int>(kept.size() + savedOthers.size())
                ? static_cast<std::size_t>(kSavedLimit) - kept.size() - savedOthers.size()
                : 0;
        // With a limit of 100, 30 kept records and 10 already in savedOthers, room is 60. Records
        // beyond that stay in WaitingQueue, in memory only. When the lists already fill the limit,
        // room is 0, which avoids an unsigned subtraction below zero.
        for (std::size_t i = 0; i < room; ++i) {
            auto wrapper = WaitingQueue.Dequeue();
            if (!wrapper) break;
            savedOthers.push_back(std::move(*wrapper));
        }
        count = static_cast<int>(kept.size() + savedOthers.size());
    }
    // Called after keptMutex is released, because storedBatch locks it. The argument true puts the
    // message counters into the same batch as the records.
    persistStored(true);
    WarehouseLog::info("Unsent requests Save success : " + std::to_string(count) + " requests");
    {
        std::lock_guard lock(takeMutex);
        savingNow = false;
    }
}

void DWHLog::load() {
    std::lock_guard persist(persistMutex);
    try {
        // The store is read in full before any list changes, so a ThreadException from a read
        // leaves the lists as they were.
        const auto stored = prefs->getInt(std::string(kSizeKey));
        std::int64_t size = stored.value_or(0);
        if (size < 0 || size > kSavedLimit + 1) {
            WarehouseLog::warning("Unsent requests size " + std::to_string(size) +
                                  " is out of range");
            // Bounds the loop below whatever number was stored: with a limit of 100, a size of 500
            // becomes 101 and -3 becomes 0.
            size = std::clamp<std::int64_t>(size, 0, kSavedLimit + 1);
        }
        std::vector<DataWrapper> found;
        for (int i = 0; i < static_cast<int>(size); ++i) {
            const std::string key = std::string(kEntryKey) + std::to_string(i);
            // A missing entry is skipped without a message, while one that is present but cannot
            // be parsed is logged and dropped.
            if (const auto text = prefs->getJson(key)) {
                if (auto wrapper = DataWrapper::fromJsonText(*text)) {
                    found.push_back(std::move(*wrapper));
                } else {
                    WarehouseLog::warning("Unsent request " + key + " is unreadable and dropped");
                }
            }
        }
        std::vector<DataWrapper> ordinary;
        std::vector<DataWrapper> newlyKept;
        {
            std::lock_guard lock(keptMutex);
            // Remembers how many entries the store holds, so the next batch also covers the ones
            // no longer used. With 8 stored and 3 left to write, entries 3 to 7 get nullopt.
            storedCount = std::max(storedCount, static_cast<int>(size));
            for (auto& wrapper : found) {
                // A kept record of this run is in memory already (queued or in flight).
                const bool here = std::any_of(kept.begin(), kept.end(), [&](const Kept& record) {
                    return record.wrapper.Data == wrapper.Data &&
                           record.wrapper.path() == wrapper.path();
                });
                // Adding it again would send the same record twice.
                if (here) continue;
                if (wrapper.retryUntilSent()) {
                    newlyKept.push_back(std::move(wrapper));
                } else {
                    ordinary.push_back(std::move(wrapper));
                }
            }
            // These records are being brought back from their stored copies into WaitingQueue;
            // left here as well, they would be written again with every later batch.
            savedOthers.clear();
            stopped = false;
        }
        // Done outside the block above because keep locks keptMutex itself.
        for (auto& wrapper : newlyKept) keep(std::move(wrapper));
        for (auto& wrapper : ordinary) enqueueOrdinary(WaitingQueue, std::move(wrapper));
        if (stored) {
            WarehouseLog::info("Unsent requests load success : " + std::to_string(size) +
                               " requests");
        }
        // savedOthers is empty now, so this normally leaves just the kept records in the store.
        // Ordinary ones live in memory until the next save, and another load before then does not
        // queue them a second time.
        persistStored();
    } catch (const sdk::ThreadException& late) {
        WarehouseLog::warning(late.what());
        retryOnMain([](DWHLog& self) { self.load(); });
    }
}

}  // namespace tt::analytics
