#pragma once

// Sums resource changes per (level, flow, item type, item id, currency) so the warehouse gets
// one summary record per key every few seconds instead of every single change. Any thread.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>

#include "analytics/warehouse/DwhTypes.h"

namespace tt::analytics {

struct ResourceInfo {
    int MaxPassedLevel = 0;
    FlowType flowType = FlowType::Source;
    std::optional<std::string> ItemType;
    std::optional<std::string> ItemId;
    std::optional<std::string> Currency;

    auto tie() const { return std::tie(MaxPassedLevel, flowType, ItemType, ItemId, Currency); }
    bool operator<(const ResourceInfo& other) const { return tie() < other.tie(); }
    bool operator==(const ResourceInfo& other) const { return tie() == other.tie(); }
};

class ResourceCounter : public std::enable_shared_from_this<ResourceCounter> {
public:
    static constexpr std::chrono::seconds kFlushPeriod{5};
    using Sender = std::function<void(const ResourceInfo& key, int sum)>;

    // The process-wide counter (created on first use, listeners registered then).
    static std::shared_ptr<ResourceCounter> Instance();
    static void Release();
    // One of its own (tests): sends to send; registers nothing.
    explicit ResourceCounter(Sender send);

    void Summarize(int maxPassedLevel, FlowType flowType, std::optional<std::string> itemType,
                   std::optional<std::string> itemId, std::optional<std::string> currency,
                   int amount);
    void FlushCountMap();

private:
    void registerJobs();

    Sender send;
    std::mutex mutex;
    std::map<ResourceInfo, int> countMap;
};

}  // namespace tt::analytics
