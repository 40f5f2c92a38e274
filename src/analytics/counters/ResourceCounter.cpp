/*
 * Adds amounts into a map and, on each flush, hands the totals to a sender. One shared counter
 * belongs to the current SDK runtime and is replaced when the runtime changes; its sender passes
 * the totals to the warehouse log. Flushes come from a repeating job and from the game-stop event,
 * both holding weak pointers.
 */
#include "analytics/counters/ResourceCounter.h"

#include <vector>

#include "analytics/warehouse/DWHLog.h"
#include "sdk/TesselHostUtils.h"
#include "sdk/TesselRuntime.h"
#include "sdk/TesselThreadUtils.h"

namespace tt::analytics {

namespace {
std::mutex counterInstanceMutex;
std::shared_ptr<ResourceCounter> counterInstance;
const sdk::TesselRuntime* counterRuntime = nullptr;
}  // namespace

ResourceCounter::ResourceCounter(Sender givenSend) : send(std::move(givenSend)) {}

std::shared_ptr<ResourceCounter> ResourceCounter::Instance() {
    std::lock_guard lock(counterInstanceMutex);
    const auto* runtime = sdk::TesselRuntime::current();
    if (!counterInstance || counterRuntime != runtime) {
        counterInstance = std::make_shared<ResourceCounter>([](const ResourceInfo& key, int sum) {
            DWHLog::InternalLogManager::ResourceLog(key.MaxPassedLevel, key.flowType, key.ItemType,
                                                    key.ItemId, key.Currency, sum);
        });
        counterRuntime = runtime;
        // Has to follow make_shared: weak_from_this is empty until a shared_ptr owns the counter.
        counterInstance->registerJobs();
    }
    return counterInstance;
}

void ResourceCounter::Release() {
    std::lock_guard lock(counterInstanceMutex);
    counterInstance.reset();
    counterRuntime = nullptr;
}

void ResourceCounter::registerJobs() {
    std::weak_ptr<ResourceCounter> weak = weak_from_this();
    auto flush = [weak] {
        if (auto self = weak.lock()) self->FlushCountMap();
    };
    sdk::TesselHostUtils::OnGameStop("ResourceCounter", 0, flush);
    sdk::TesselThreadUtils::Schedule("ResourceCounter", flush, kFlushPeriod);
}

void ResourceCounter::Summarize(int maxPassedLevel, FlowType flowType,
                                std::optional<std::string> itemType,
                                std::optional<std::string> itemId,
                                std::optional<std::string> currency, int amount) {
    ResourceInfo key{maxPassedLevel, flowType, std::move(itemType), std::move(itemId),
                     std::move(currency)};
    std::lock_guard lock(mutex);
    // A new key starts at 0, so +5 then -2 under one key leaves 3.
    countMap[std::move(key)] += amount;
}

void ResourceCounter::FlushCountMap() {
    std::map<ResourceInfo, int> taken;
    {
        std::lock_guard lock(mutex);
        // Sending comes after the lock is released, so a slow sender does not block Summarize;
        // amounts added meanwhile go into the next flush.
        taken.swap(countMap);
    }
    for (const auto& [key, sum] : taken) send(key, sum);
}

}  // namespace tt::analytics
