/*
 * Declares the funnel record, which carries its own path and kind like the other records but names
 * no queue.
 */
#pragma once

#include "analytics/warehouse/DwhMessage.h"

namespace tt::analytics {

// Warehouse record "/funnel-log". Throws DwhMessageException when an argument breaks a rule.
class DwhFunnelLog final : public DwhMessage {
public:
    DwhFunnelLog(DwhMessageContext& context, std::optional<std::string> action,
                 std::optional<std::string> funnelName, int priority, std::string funnelDay,
                 int level);

    std::string Action;
    std::string FunnelName;
    int Priority = 0;
    std::string FunnelDay;
    int Level = 0;

    // The constructor and path() share this constant, so the two cannot differ.
    static constexpr std::string_view kPath = "/funnel-log";
    DwhKind kind() const override { return DwhKind::Funnel; }
    std::string_view className() const override { return "DwhFunnelLog"; }
    std::string_view path() const override { return kPath; }
    // Unlike the ads, in-app and level records, which return Waiting, this kind returns None, so
    // code that picks a queue by this value must handle that case.
    DwhQueue queue() const override { return DwhQueue::None; }

private:
    void writeOwn(nlohmann::ordered_json& json) const override;
};

}  // namespace tt::analytics
