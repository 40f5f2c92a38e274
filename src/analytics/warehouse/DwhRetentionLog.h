/*
 * Declares the retention record: a day number and a date text on top of the common header, bound
 * for the client's Waiting queue.
 */
#pragma once

#include "analytics/warehouse/DwhMessage.h"

namespace tt::analytics {

// Warehouse record "/retention-log". Throws DwhMessageException when an argument breaks a rule.
class DwhRetentionLog final : public DwhMessage {
public:
    DwhRetentionLog(DwhMessageContext& context, int day, std::string localDate);

    int Day = 0;
    std::string LocalDate;

    static constexpr std::string_view kPath = "/retention-log";
    DwhKind kind() const override { return DwhKind::Retention; }
    // Forms the stored counter key "DwhRetentionLogapp_id", so it must stay the same between
    // releases for numbering to continue.
    std::string_view className() const override { return "DwhRetentionLog"; }
    std::string_view path() const override { return kPath; }
    DwhQueue queue() const override { return DwhQueue::Waiting; }

private:
    void writeOwn(nlohmann::ordered_json& json) const override;
};

}  // namespace tt::analytics
