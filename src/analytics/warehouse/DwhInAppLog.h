/*
 * Declares the purchase record, which reports its path and kind and goes to the waiting queue.
 */
#pragma once

#include "analytics/warehouse/DwhMessage.h"

namespace tt::analytics {

// Warehouse record "/iap-log". Throws DwhMessageException when an argument breaks a rule.
class DwhInAppLog final : public DwhMessage {
public:
    DwhInAppLog(DwhMessageContext& context, int level, std::string productId,
                std::string currencyCode, std::string price, std::string transactionId,
                std::optional<std::string> purchaseToken, std::optional<std::string> where);

    std::string ProductId;
    std::string CurrencyCode;
    // Price is kept as text, so the caller's digits and format reach the JSON without
    // floating-point rounding.
    std::string Price;
    std::string TransactionId;
    std::string PurchaseToken;
    std::string Where;
    int Level = 0;

    // Passed to the base constructor as well as returned by path(), since virtual calls do not
    // reach this class while its base is being built.
    static constexpr std::string_view kPath = "/iap-log";
    DwhKind kind() const override { return DwhKind::InApp; }
    std::string_view className() const override { return "DwhInAppLog"; }
    std::string_view path() const override { return kPath; }
    DwhQueue queue() const override { return DwhQueue::Waiting; }

private:
    void writeOwn(nlohmann::ordered_json& json) const override;
};

}  // namespace tt::analytics
