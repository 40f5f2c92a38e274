/*
 * Declares the session record, bound for the Waiting queue. Records built from one context in the
 * same run share a SessionId, while ApiId tells them apart.
 */
#pragma once

#include "analytics/warehouse/DwhMessage.h"

namespace tt::analytics {

// Warehouse record "/session-log". Throws DwhMessageException when an argument breaks a rule.
class DwhSessionLog final : public DwhMessage {
public:
    DwhSessionLog(DwhMessageContext& context, int level, int sessionTime, std::string gameMode);

    int SessionTime = 0;
    std::string GameMode;
    int Level = 0;
    int SessionId = 0;

    static constexpr std::string_view kPath = "/session-log";
    DwhKind kind() const override { return DwhKind::Session; }
    // Forms the stored counter key "DwhSessionLogapp_id", which is separate from the session
    // number's own key.
    std::string_view className() const override { return "DwhSessionLog"; }
    std::string_view path() const override { return kPath; }
    DwhQueue queue() const override { return DwhQueue::Waiting; }

private:
    void writeOwn(nlohmann::ordered_json& json) const override;
};

}  // namespace tt::analytics
