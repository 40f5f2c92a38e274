#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "analytics/warehouse/ILog.h"
#include "sdk/LimitQueue.h"

namespace tt::analytics {

class DWHLog;

// Holds log calls made before the SDK has finished starting and replays them on
// the client afterwards, from a scheduled SDK job. Any thread may call.
class DwhLogCache final : public ILog, public std::enable_shared_from_this<DwhLogCache> {
public:
    static constexpr std::size_t kLimit = 100;
    using Target = std::function<std::shared_ptr<DWHLog>()>;

    // The process-wide cache, replaying on DWHLog::Log().
    static std::shared_ptr<DwhLogCache> Instance();
    static void Release();
    // A cache of its own (tests): replays on target() every period once the SDK is up.
    static std::shared_ptr<DwhLogCache> Create(Target target, std::chrono::milliseconds period);

    ~DwhLogCache() override;
    DwhLogCache(const DwhLogCache&) = delete;
    DwhLogCache& operator=(const DwhLogCache&) = delete;

    void AdsLog(int maxPassedLevel, AdType type, std::optional<std::string> adWhere) override;
    void InAppLog(int maxPassedLevel, std::string productId, std::string currencyCode,
                  std::string price, std::string transactionId,
                  std::optional<std::string> purchaseToken,
                  std::optional<std::string> where) override;
    void LevelLog(int level, int duration, int wave, std::optional<std::string> difficulty,
                  LevelStatus status) override;
    void ResourceLog(int maxPassedLevel, FlowType flowType, std::optional<std::string> itemType,
                     std::optional<std::string> itemId, std::optional<std::string> currency,
                     int amount) override;
    void SessionLog(int sessionTime, std::string gameMod) override;
    // afterQueued runs once the replayed record is in the client's queue.
    void SessionLog(int sessionTime, std::string gameMod, std::function<void()> afterQueued);

    // The replay job: runs the waiting calls once the SDK has started.
    void replay();
    std::size_t waitingCount() const { return LogRequests.Count(); }

private:
    DwhLogCache(Target target, std::chrono::milliseconds period);
    struct DeferredCall {
        std::string name;
        std::function<void(DWHLog&)> call;
    };
    // argumentsJson: the call's arguments as a JSON array, secrets masked.
    void defer(std::string name, const std::string& argumentsJson,
               std::function<void(DWHLog&)> call);
    void ensureScheduled();

    Target target;
    std::chrono::milliseconds period;
    std::string jobKey;
    std::atomic<bool> scheduled{false};
    sdk::LimitQueue<DeferredCall> LogRequests{kLimit};
};

}  // namespace tt::analytics
