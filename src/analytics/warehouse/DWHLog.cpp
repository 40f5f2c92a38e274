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

std::mutex instanceMutex;
std::shared_ptr<DWHLog> instance;
const sdk::TesselRuntime* instanceRuntime = nullptr;  // the runtime the instance was made in
std::atomic<int> clientNumber{0};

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
    auto shared = std::make_shared<std::function<void()>>(std::move(action));
    sdk::TesselHostUtils::Trigger([shared] { (*shared)(); },
                                  [shared](const sdk::TesselFailure& failure) {
                                      if (failure.kind == sdk::TesselFailure::Kind::NotRunning) {
                                          (*shared)();
                                      } else {
                                          WarehouseLog::error(failure.message);
                                      }
                                  });
}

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
    if (!sdk::TesselMain::InitComplete()) {
        WarehouseLog::error("Tessel SDK initialization incomplete, please check the value of "
                            "TesselMain.InitComplete before calling!!!");
    }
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
                analytics::ResourceCounter::Instance()->Summarize(
                    maxPassedLevel, flowType, std::move(itemType), std::move(itemId),
                    std::move(currency), amount);
            });
    }
    return instance;
}

void DWHLog::Release() {
    std::shared_ptr<DWHLog> dropped;
    std::lock_guard lock(instanceMutex);
    dropped.swap(instance);
}

std::shared_ptr<DWHLog> DWHLog::Create(Options options) {
    std::shared_ptr<DWHLog> client(new DWHLog(std::move(options)));
    client->start();
    return client;
}

DWHLog::DWHLog(Options givenOptions)
    : options(std::move(givenOptions)),
      prefs(options.prefs ? options.prefs : std::make_shared<TesselDwhPrefs>()),
      messages(std::make_shared<DwhMessageContext>(*prefs, runOnMainThread)),
      jobKey("DWHLog#" + std::to_string(clientNumber.fetch_add(1))) {
    messages->setBaseUrl(options.settings.baseUrl);
}

DWHLog::~DWHLog() {
    sdk::TesselThreadUtils::Unschedule(jobKey + ".waiting");
    sdk::TesselThreadUtils::Unschedule(jobKey + ".noWaiting");
}

void DWHLog::start() {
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
    if (auto client = DWHLog::Log()) {
        client->ResourceSummaryLog(maxPassedLevel, flowType, std::move(itemType), std::move(itemId),
                                   std::move(currency), amount);
    }
}

void DWHLog::setResourceCounter(ResourceCounter counter) {
    std::lock_guard lock(optionsMutex);
    resourceCounter = std::move(counter);
}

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
        WaitingQueue.Enqueue(std::move(wrapper));
        break;
    case DwhQueue::NoWaiting:
        NoWaitingQueue.Enqueue(std::move(wrapper));
        break;
    case DwhQueue::None:
        WarehouseLog::warning(std::string(message->className()) +
                              " records are not sent by this client");
        return;
    }
    if (afterQueued) afterQueued();
}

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
    if (!origin && !text.empty() && text != lastBadOrigin) {
        WarehouseLog::warning(std::string("Setting ") +
                              std::string(WarehouseSettings::kBaseUrlKey) +
                              " is not an https origin; warehouse records are kept, not sent");
    }
    lastBadOrigin = origin ? std::string() : text;
    messages->setBaseUrl(origin);
    return origin;
}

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

bool DWHLog::beginTake() {
    std::lock_guard lock(takeMutex);
    if (savingNow) {
        return false;
    }
    ++sendsInFlight;
    return true;
}

void DWHLog::endTake() {
    {
        std::lock_guard lock(takeMutex);
        --sendsInFlight;
    }
    takesChanged.notify_all();
}

void DWHLog::flushWaiting() {
    const auto origin = currentOrigin();
    if (!origin) {
        return;  // kept until an origin is set
    }
    const std::size_t waiting = WaitingQueue.Count();
    if (waiting > 0) {
        WarehouseLog::info(std::to_string(waiting) +
                           " requests is waiting in the main execute queue");
    }
    int failures = 0;
    while (!WaitingQueue.IsEmpty() && failures < kFailuresPerFlush && sdkRunning()) {
        if (!beginTake()) {
            break;  // a save holds the queue; the next flush goes on
        }
        auto wrapper = WaitingQueue.Dequeue();
        if (wrapper) {
            if (send(*wrapper, *origin, failures + 1)) {
                failures = 0;
            } else {
                ++failures;
                ++wrapper->FailCount;
                if (wrapper->isLegal()) {
                    WaitingQueue.Enqueue(std::move(*wrapper));
                }
            }
        }
        endTake();
        if (wrapper) {
            sendsFinished.fetch_add(1);
        }
        std::this_thread::sleep_for(options.settings.sendGap);
    }
    if (failures >= kFailuresPerFlush) {
        WarehouseLog::warning("The connection to server is unstable");
    }
}

void DWHLog::flushNoWaiting() {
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
    std::lock_guard persist(persistMutex);
    {
        // Let a send in flight finish so its record is either sent or back in the queue.
        std::unique_lock lock(takeMutex);
        savingNow = true;
        takesChanged.wait_for(lock, options.settings.stopWait,
                              [this] { return sendsInFlight == 0; });
    }
    prefs->remove(std::string(kSizeKey));
    const int count = static_cast<int>(std::min<std::size_t>(kSavedLimit, WaitingQueue.Count()));
    for (int i = 0; i < count; ++i) {
        const std::string key = std::string(kEntryKey) + std::to_string(i);
        if (auto wrapper = WaitingQueue.Dequeue()) {
            prefs->saveJson(key, wrapper->toJsonText());
        } else {
            // Nothing to keep here: an old entry must not come back at the next load.
            prefs->remove(key);
        }
    }
    prefs->saveInt(std::string(kSizeKey), count);
    messages->persistCounters();
    WarehouseLog::info("Unsent requests Save success : " + std::to_string(count) + " requests");
    {
        std::lock_guard lock(takeMutex);
        savingNow = false;
    }
    takesChanged.notify_all();
}

void DWHLog::load() {
    std::lock_guard persist(persistMutex);
    try {
        if (const auto stored = prefs->getInt(std::string(kSizeKey))) {
            std::int64_t size = *stored;
            if (size < 0 || size > kSavedLimit) {
                WarehouseLog::warning("Unsent requests size " + std::to_string(size) +
                                      " is out of range");
                size = std::clamp<std::int64_t>(size, 0, kSavedLimit);
            }
            for (int i = 0; i < static_cast<int>(size); ++i) {
                if (loadedThisLoad.count(i) != 0) {
                    continue;
                }
                const std::string key = std::string(kEntryKey) + std::to_string(i);
                if (const auto text = prefs->getJson(key)) {
                    if (auto wrapper = DataWrapper::fromJsonText(*text)) {
                        WaitingQueue.Enqueue(std::move(*wrapper));
                    } else {
                        WarehouseLog::warning("Unsent request " + key +
                                              " is unreadable and dropped");
                    }
                }
                // Gone once loaded, so a later save of fewer records cannot bring it back.
                prefs->remove(key);
                loadedThisLoad.insert(i);
            }
            WarehouseLog::info("Unsent requests load success : " + std::to_string(size) +
                               " requests");
        }
        prefs->remove(std::string(kSizeKey));
        loadedThisLoad.clear();
    } catch (const sdk::ThreadException& late) {
        WarehouseLog::warning(late.what());
        retryOnMain([](DWHLog& self) { self.load(); });
    }
}

}  // namespace tt::analytics
