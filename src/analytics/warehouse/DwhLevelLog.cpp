/*
 * Builds a level record if the context still has the level open, and writes its fields as JSON.
 */
#include "analytics/warehouse/DwhLevelLog.h"

#include <nlohmann/json.hpp>

#include "analytics/warehouse/DwhMessageContext.h"
#include "analytics/warehouse/DwhMessageException.h"

namespace tt::analytics {

DwhLevelLog::DwhLevelLog(DwhMessageContext& context, int level, int duration, int wave,
                         std::optional<std::string> difficulty, LevelStatus status)
    : DwhMessage(context, kPath) {
    // Runs before the pass is claimed, so a pass refused for its difficulty does not use up the
    // level's claim. The claim itself is tried only for a Pass on a level still open; other
    // statuses just need the level open.
    dwh_rules::requireLength(
        difficulty, 2, 20,
        "Tessel Log detect error : Level difficulty length must be between 2 and 20");
    // Each level is reported until its first pass, never after.
    if (!context.levelStillOpen(level) ||
        (status == LevelStatus::Pass && !context.claimPass(level))) {
        throw DwhMessageException("Tessel Log detect error : Already passed the level before");
    }
    Level = level;
    Duration = duration;
    Wave = wave;
    Difficulty = *difficulty;
    Status = std::string(toText(status));
}

void DwhLevelLog::writeOwn(nlohmann::ordered_json& json) const {
    json["level"] = Level;
    json["duration"] = Duration;
    json["wave"] = Wave;
    json["difficulty"] = Difficulty;
    json["status"] = Status;
}

}  // namespace tt::analytics
