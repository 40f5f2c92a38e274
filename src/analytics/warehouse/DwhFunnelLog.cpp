/*
 * Builds a funnel step record, refusing bad names or a negative priority before any field is set,
 * and writes its fields as JSON.
 */
#include "analytics/warehouse/DwhFunnelLog.h"

#include <nlohmann/json.hpp>

#include "analytics/warehouse/DwhMessageContext.h"
#include "analytics/warehouse/DwhMessageException.h"

namespace tt::analytics {

DwhFunnelLog::DwhFunnelLog(DwhMessageContext& context, std::optional<std::string> action,
                           std::optional<std::string> funnelName, int priority,
                           std::string funnelDay, int level)
    : DwhMessage(context, kPath) {
    // The name is checked before the action, so when both break the rule the exception speaks of
    // the name. Both checks precede the dereferences below.
    dwh_rules::requireLength(
        funnelName, 2, 200,
        "Tessel Log detect error : Funnel Log funnelName length must be between 2 and 200");
    dwh_rules::requireLength(
        action, 2, 200,
        "Tessel Log detect error : Funnel Log action length must be between 2 and 200");
    // Zero is accepted and -1 throws. The day and level are taken as given.
    if (priority < 0) {
        throw DwhMessageException("Tessel Log detect error : Funnel priority must not be negative");
    }
    Action = *action;
    FunnelName = *funnelName;
    Priority = priority;
    FunnelDay = std::move(funnelDay);
    Level = level;
}

void DwhFunnelLog::writeOwn(nlohmann::ordered_json& json) const {
    json["action"] = Action;
    json["funnelName"] = FunnelName;
    json["priority"] = Priority;
    json["funnelDay"] = FunnelDay;
    json["level"] = Level;
}

}  // namespace tt::analytics
