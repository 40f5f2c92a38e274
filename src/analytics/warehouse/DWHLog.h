#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analytics/warehouse/DataWrapper.h"
#include "analytics/warehouse/DwhMessageContext.h"
#include "analytics/warehouse/ILog.h"
#include "analytics/warehouse/WarehouseSettings.h"
#include "sdk/LimitQueue.h"

namespace tt::platform {
class KeyValueStore;
}

namespace tt::analytics {

class DwhMessage;

// The warehouse client: builds records, queues them, posts them from SDK workers,
// retries them by their kind's rule and keeps unsent ones across stops and runs.
//
// Retention and session records are retried until sent and must survive a kill: they are
// written to the store when queued and removed when the warehouse accepts them. Other records
// are saved at a stop and loaded again at the next continue or run. Both use one stored form
// ("Request_Queue_size", "Request_Queue_" + i, each a DataWrapper's JSON), written in one
// transaction each time it changes.
//
// Threads: logging calls come from any thread (normally the main one); flushes run on
// SDK workers; save and load run on the main thread as stop / continue listeners and never
// wait for a send in flight. persistMutex keeps a save and a load from interleaving.
class DWHLog final : public ILog, public std::enable_shared_from_this<DWHLog> {
public:
    static constexpr std::size_t kQueueLimit = 100;
    static constexpr int kSavedLimit = 100;
    static constexpr int kFailuresPerFlush = 3;
    static constexpr std::string_view kSizeKey = "Request_Queue_size";
    static constexpr std::string_view kEntryKey = "Request_Queue_";

    struct Options {
        WarehouseSettings settings;
        // Where the origin is read again at every flush (remote configuration may set
        // it later); none: settings.baseUrl stays.
        const platform::KeyValueStore* settingsStore = nullptr;
        // The typed store; none: the SDK's.
        std::shared_ptr<DwhPrefs> prefs;
    };

    // The process-wide client, created on first use from the SDK runtime's store.
    // Null (and logged) while no SDK runtime exists.
    static std::shared_ptr<DWHLog> Log();
    // Forgets the process-wide client (end of a run; tests).
    static void Release();
    // A client of its own (tests, tools): the creation steps run at once.
    static std::shared_ptr<DWHLog> Create(Options options);

    ~DWHLog() override;
    DWHLog(const DWHLog&) = delete;
    DWHLog& operator=(const DWHLog&) = delete;

    void AdsLog(int maxPassedLevel, AdType type, std::optional<std::string> adWhere) override;
    void InAppLog(int maxPassedLevel, std::string productId, std::string currencyCode,
                  std::string price, std::string transactionId,
                  std::optional<std::string> purchaseToken,
                  std::optional<std::string> where) override;
    void LevelLog(int level, int duration, int wave, std::optional<std::string> difficulty,
                  LevelStatus status) override;
    // Handed to the resource counter, which sends sums through InternalLogManager.
    void ResourceLog(int maxPassedLevel, FlowType flowType, std::optional<std::string> itemType,
                     std::optional<std::string> itemId, std::optional<std::string> currency,
                     int amount) override;
    void SessionLog(int sessionTime, std::string gameMod) override;
    void SessionLog(int maxPassedLevel, int sessionTime, std::string gameMod);
    // afterQueued runs once the record is in the queue (not when it is rejected).
    void SessionLog(int maxPassedLevel, int sessionTime, std::string gameMod,
                    std::function<void()> afterQueued);

    // The records the counters send.
    void RetentionLog(int day, std::string localDate);
    void ResourceSummaryLog(int maxPassedLevel, FlowType flowType,
                            std::optional<std::string> itemType, std::optional<std::string> itemId,
                            std::optional<std::string> currency, int amount);

    struct InternalLogManager {
        static void RetentionLog(int day, std::string localDate);
        static void ResourceLog(int maxPassedLevel, FlowType flowType,
                                std::optional<std::string> itemType,
                                std::optional<std::string> itemId,
                                std::optional<std::string> currency, int amount);
    };

    using ResourceCounter = std::function<void(
        int maxPassedLevel, FlowType flowType, std::optional<std::string> itemType,
        std::optional<std::string> itemId, std::optional<std::string> currency, int amount)>;
    // The resource counter that sums ResourceLog calls; without one they go out one by one.
    void setResourceCounter(ResourceCounter counter);

    // The scheduled jobs and the listeners, callable directly.
    void flushWaiting();
    void flushNoWaiting();
    void save();
    void load();

    // Records still to be sent by the waiting queue's rule (kept ones first).
    std::size_t waitingCount() const;
    std::size_t noWaitingCount() const { return NoWaitingQueue.Count(); }
    std::vector<DataWrapper> waitingSnapshot() const;
    // Records dropped so far because a queue was over its limit.
    std::size_t droppedCount() const { return dropped.load(); }
    DwhMessageContext& context() { return *messages; }
    // Sends of the waiting queue finished so far (sent, re-queued or dropped).
    int finishedSends() const { return sendsFinished.load(); }

private:
    explicit DWHLog(Options options);
    void start();

    using Builder = std::function<std::shared_ptr<DwhMessage>()>;
    // attempt: how many times this call has met a store time-out already.
    using AfterQueued = std::function<void()>;
    void submit(const Builder& build, int attempt = 0, AfterQueued afterQueued = {});
    void enqueueBuilt(const std::shared_ptr<DwhMessage>& message, int attempt = 0,
                      AfterQueued afterQueued = {});
    static constexpr int kRetriesOnMain = 3;
    void retryOnMain(std::function<void(DWHLog&)> action);

    std::optional<std::string> currentOrigin();
    // True when sent; logs the failure otherwise. failures: this flush's count so far + 1.
    bool send(const DataWrapper& wrapper, const std::string& origin, int failures);

    // A flush takes a record only while no save holds the queue.
    bool beginTake();
    void endTake();

    // The next record to send: a kept one not in flight, else one of the waiting queue.
    std::optional<DataWrapper> takeNext();
    void enqueueOrdinary(sdk::LimitQueue<DataWrapper>& queue, DataWrapper wrapper);
    // Kept records: registered with an id, in flight while a send has them.
    void keep(DataWrapper wrapper);
    void sentKept(std::uint64_t id);
    void failedKept(std::uint64_t id, int failCount);
    // Writes the stored form from the kept records and the records saved at the last stop.
    void persistStored(bool withCounters = false);
    DwhPrefs::Batch storedBatch(bool withCounters);

    Options options;
    std::shared_ptr<DwhPrefs> prefs;
    std::shared_ptr<DwhMessageContext> messages;
    std::string jobKey;

    sdk::LimitQueue<DataWrapper> WaitingQueue{kQueueLimit};
    sdk::LimitQueue<DataWrapper> NoWaitingQueue{kQueueLimit};

    struct Kept {
        std::uint64_t id = 0;
        DataWrapper wrapper;
        bool inFlight = false;
    };
    mutable std::mutex keptMutex;
    std::deque<Kept> kept;                 // unsent retention and session records, oldest first
    std::vector<DataWrapper> savedOthers;  // saved at the last stop, in the store until loaded
    bool stopped = false;                  // between a save and the next load
    std::uint64_t nextKeepId = 1;
    std::atomic<std::uint64_t> takes{0};
    int storedCount = 0;  // entries the store may still hold from an earlier write
    std::atomic<std::size_t> dropped{0};

    std::mutex persistMutex;

    std::mutex takeMutex;
    bool savingNow = false;
    std::atomic<int> sendsFinished{0};

    std::mutex optionsMutex;
    ResourceCounter resourceCounter;
    std::string lastBadOrigin;
};

}  // namespace tt::analytics
