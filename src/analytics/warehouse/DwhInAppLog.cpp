/*
 * Builds a purchase record, moving the texts into its fields once the one checked argument has
 * passed, and writes them as JSON.
 */
#include "analytics/warehouse/DwhInAppLog.h"

#include <nlohmann/json.hpp>

#include "analytics/warehouse/DwhMessageContext.h"
#include "analytics/warehouse/DwhMessageException.h"

namespace tt::analytics {

DwhInAppLog::DwhInAppLog(DwhMessageContext& context, int level, std::string productId,
                         std::string currencyCode, std::string price, std::string transactionId,
                         std::optional<std::string> purchaseToken, std::optional<std::string> where)
    : DwhMessage(context, kPath) {
    // Only the purchase place is checked here; product, currency, price and transaction id are
    // stored as given. The check must come before the dereference of where below.
    dwh_rules::requireLength(
        where, 2, 200,
        "Tessel Log detect error : InApp Log where length must be between 2 and 200");
    ProductId = std::move(productId);
    CurrencyCode = std::move(currencyCode);
    Price = std::move(price);
    TransactionId = std::move(transactionId);
    // An absent token becomes an empty string, so the JSON has a "purchaseToken" key either way.
    PurchaseToken = purchaseToken.value_or(std::string());
    Where = *where;
    Level = level;
}

void DwhInAppLog::writeOwn(nlohmann::ordered_json& json) const {
    json["productId"] = ProductId;
    json["currencyCode"] = CurrencyCode;
    json["price"] = Price;
    json["transactionId"] = TransactionId;
    json["purchaseToken"] = PurchaseToken;
    json["where"] = Where;
    json["level"] = Level;
}

}  // namespace tt::analytics
