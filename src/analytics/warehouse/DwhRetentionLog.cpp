/*
 * Stores the day and local date of a retention record without checking or reformatting them, and
 * writes them after the common header keys.
 */
#include "analytics/warehouse/DwhRetentionLog.h"

#include <nlohmann/json.hpp>

#include "analytics/warehouse/DwhMessageContext.h"
#include "analytics/warehouse/DwhMessageException.h"

namespace tt::analytics {

DwhRetentionLog::DwhRetentionLog(DwhMessageContext& context, int day, std::string localDate)
    : DwhMessage(context, kPath) {
    Day = day;
    LocalDate = std::move(localDate);
}

void DwhRetentionLog::writeOwn(nlohmann::ordered_json& json) const {
    json["day"] = Day;
    json["localDate"] = LocalDate;
}

}  // namespace tt::analytics
