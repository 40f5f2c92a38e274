/*
 * Stores the name and type of a property record as given, with no length check, and writes them
 * after the common header keys.
 */
#include "analytics/warehouse/DwhPropertyLog.h"

#include <nlohmann/json.hpp>

#include "analytics/warehouse/DwhMessageContext.h"
#include "analytics/warehouse/DwhMessageException.h"

namespace tt::analytics {

DwhPropertyLog::DwhPropertyLog(DwhMessageContext& context, std::string name, std::string type)
    : DwhMessage(context, kPath) {
    Name = std::move(name);
    Type = std::move(type);
}

void DwhPropertyLog::writeOwn(nlohmann::ordered_json& json) const {
    json["name"] = Name;
    json["type"] = Type;
}

}  // namespace tt::analytics
