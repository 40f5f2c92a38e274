/*
 * Declares the property record: two texts on top of the common header, plus the kind, path and
 * queue the client code asks for through DwhMessage.
 */
#pragma once

#include "analytics/warehouse/DwhMessage.h"

namespace tt::analytics {

// Warehouse record "/proprety-log". Throws DwhMessageException when an argument breaks a rule.
class DwhPropertyLog final : public DwhMessage {
public:
    DwhPropertyLog(DwhMessageContext& context, std::string name, std::string type);

    std::string Name;
    std::string Type;

    static constexpr std::string_view kPath = "/proprety-log";
    DwhKind kind() const override { return DwhKind::Property; }
    // Also the prefix of the stored counter key, "DwhPropertyLogapp_id"; a new name would restart
    // the numbering at 0.
    std::string_view className() const override { return "DwhPropertyLog"; }
    std::string_view path() const override { return kPath; }
    DwhQueue queue() const override { return DwhQueue::None; }

private:
    void writeOwn(nlohmann::ordered_json& json) const override;
};

}  // namespace tt::analytics
