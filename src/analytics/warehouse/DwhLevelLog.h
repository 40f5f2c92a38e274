/*
 * Declares the level record, which goes to the waiting queue and whose constructor can change the
 * context by claiming a pass.
 */
#pragma once

#include "analytics/warehouse/DwhMessage.h"

namespace tt::analytics {

// Warehouse record "/level-log". Throws DwhMessageException when an argument breaks a rule.
class DwhLevelLog final : public DwhMessage {
public:
    // Construct it once per report: building a second Pass for the same level meets the claim made
    // by the first.
    DwhLevelLog(DwhMessageContext& context, int level, int duration, int wave,
                std::optional<std::string> difficulty, LevelStatus status);

    int Level = 0;
    int Duration = 0;
    int Wave = 0;
    std::string Difficulty;
    std::string Status;

    static constexpr std::string_view kPath = "/level-log";
    DwhKind kind() const override { return DwhKind::Level; }
    std::string_view className() const override { return "DwhLevelLog"; }
    std::string_view path() const override { return kPath; }
    DwhQueue queue() const override { return DwhQueue::Waiting; }

private:
    void writeOwn(nlohmann::ordered_json& json) const override;
};

}  // namespace tt::analytics
