/*
 * Declares the ad record, whose overrides give its path and kind and send it to the waiting queue.
 */
#pragma once

#include "analytics/warehouse/DwhMessage.h"

namespace tt::analytics {

// Warehouse record "/ads-log". Throws DwhMessageException when an argument breaks a rule.
class DwhAdsLog final : public DwhMessage {
public:
    DwhAdsLog(DwhMessageContext& context, int level, AdType type,
              std::optional<std::string> adWhere);

    std::string Type;
    std::string AdWhere;
    int Level = 0;

    // Static, so the constructor can hand it to the base; a virtual path() call made there would
    // not reach this class yet.
    static constexpr std::string_view kPath = "/ads-log";
    DwhKind kind() const override { return DwhKind::Ads; }
    std::string_view className() const override { return "DwhAdsLog"; }
    std::string_view path() const override { return kPath; }
    DwhQueue queue() const override { return DwhQueue::Waiting; }

private:
    void writeOwn(nlohmann::ordered_json& json) const override;
};

}  // namespace tt::analytics
