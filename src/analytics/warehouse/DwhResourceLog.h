/*
 * Declares the resource record, which describes an amount of a currency and the item it belongs
 * to. The texts arrive as optionals so a missing one can be rejected, and are held as plain
 * strings once checked.
 */
#pragma once

#include "analytics/warehouse/DwhMessage.h"

namespace tt::analytics {

// Warehouse record "/resource-log". Throws DwhMessageException when an argument breaks a rule.
class DwhResourceLog final : public DwhMessage {
public:
    DwhResourceLog(DwhMessageContext& context, int level, tt::analytics::FlowType flowType,
                   std::optional<std::string> itemType, std::optional<std::string> itemId,
                   std::optional<std::string> currency, int amount);

    std::string FlowType;
    std::string ItemType;
    std::string ItemId;
    std::string Currency;
    int Amount = 0;
    int Level = 0;

    static constexpr std::string_view kPath = "/resource-log";
    DwhKind kind() const override { return DwhKind::Resource; }
    // Forms the stored counter key "DwhResourceLogapp_id", so renaming it would restart this
    // kind's numbers at 0.
    std::string_view className() const override { return "DwhResourceLog"; }
    std::string_view path() const override { return kPath; }
    DwhQueue queue() const override { return DwhQueue::NoWaiting; }

private:
    void writeOwn(nlohmann::ordered_json& json) const override;
};

}  // namespace tt::analytics
