#pragma once

#include <optional>
#include <string>

#include "analytics/warehouse/DwhTypes.h"

namespace tt::analytics {

// The warehouse logging calls, in their slot order. A missing text counts as too
// short where a length rule applies.
class ILog {
public:
    virtual ~ILog() = default;

    virtual void AdsLog(int maxPassedLevel, AdType type, std::optional<std::string> adWhere) = 0;
    virtual void InAppLog(int maxPassedLevel, std::string productId, std::string currencyCode,
                          std::string price, std::string transactionId,
                          std::optional<std::string> purchaseToken,
                          std::optional<std::string> where) = 0;
    virtual void LevelLog(int level, int duration, int wave, std::optional<std::string> difficulty,
                          LevelStatus status) = 0;
    virtual void ResourceLog(int maxPassedLevel, FlowType flowType,
                             std::optional<std::string> itemType, std::optional<std::string> itemId,
                             std::optional<std::string> currency, int amount) = 0;
    virtual void SessionLog(int sessionTime, std::string gameMod) = 0;
};

}  // namespace tt::analytics
