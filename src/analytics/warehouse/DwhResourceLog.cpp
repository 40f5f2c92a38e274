/*
 * Checks the arguments of a resource record, then fills its fields and writes them after the
 * common header keys. A rejected argument throws before any running number is taken, since that
 * happens later in DwhMessage::Wrap.
 */
#include "analytics/warehouse/DwhResourceLog.h"

#include <nlohmann/json.hpp>

#include "analytics/warehouse/DwhMessageContext.h"
#include "analytics/warehouse/DwhMessageException.h"

namespace tt::analytics {

DwhResourceLog::DwhResourceLog(DwhMessageContext& context, int level,
                               tt::analytics::FlowType flowType,
                               std::optional<std::string> itemType,
                               std::optional<std::string> itemId,
                               std::optional<std::string> currency, int amount)
    : DwhMessage(context, kPath) {
    // requireLength also throws on a missing text, which is what allows the three optionals to be
    // dereferenced below without a test.
    dwh_rules::requireLength(
        itemType, 2, 20,
        "Tessel Log detect error : InApp Log itemType length must be between 2 and 20");
    // The item id may be 50 long although the text says 20.
    dwh_rules::requireLength(
        itemId, 2, 50,
        "Tessel Log detect error : InApp Log itemId length must be between 2 and 20");
    dwh_rules::requireLength(
        currency, 2, 20,
        "Tessel Log detect error : InApp Log currency length must be between 2 and 20");
    // Zero is rejected along with negative amounts; 1 is the smallest accepted.
    if (amount < 1) {
        throw DwhMessageException("Tessel Log detect error : Amount must not be negative");
    }
    // Inside the class, FlowType names the text member, so the enum needs its full qualification
    // in the parameter list.
    FlowType = std::string(toText(flowType));
    ItemType = *itemType;
    ItemId = *itemId;
    Currency = *currency;
    Amount = amount;
    Level = level;
}

void DwhResourceLog::writeOwn(nlohmann::ordered_json& json) const {
    json["flowType"] = FlowType;
    json["itemType"] = ItemType;
    json["itemId"] = ItemId;
    json["currency"] = Currency;
    json["amount"] = Amount;
    json["level"] = Level;
}

}  // namespace tt::analytics
