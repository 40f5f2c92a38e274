/*
 * Builds an ad record from checked arguments and writes its own fields as JSON.
 */
#include "analytics/warehouse/DwhAdsLog.h"

#include <nlohmann/json.hpp>

#include "analytics/warehouse/DwhMessageContext.h"
#include "analytics/warehouse/DwhMessageException.h"

namespace tt::analytics {

DwhAdsLog::DwhAdsLog(DwhMessageContext& context, int level, AdType type,
                     std::optional<std::string> adWhere)
    : DwhMessage(context, kPath) {
    // Must stay ahead of the dereference of adWhere below, which is valid only when a value is
    // present. Level is stored without a check.
    dwh_rules::requireLength(
        adWhere, 2, 50, "Tessel Log detect error : Ad Log where length must be between 2 and 50");
    Type = std::string(toText(type));
    AdWhere = *adWhere;
    Level = level;
}

void DwhAdsLog::writeOwn(nlohmann::ordered_json& json) const {
    json["type"] = Type;
    json["adWhere"] = AdWhere;
    json["level"] = Level;
}

}  // namespace tt::analytics
