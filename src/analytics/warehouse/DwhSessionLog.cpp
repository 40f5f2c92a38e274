/*
 * Checks a session's length, attaches the run's session number and writes the fields after the
 * common header keys.
 */
#include "analytics/warehouse/DwhSessionLog.h"

#include <nlohmann/json.hpp>

#include "analytics/warehouse/DwhMessageContext.h"
#include "analytics/warehouse/DwhMessageException.h"

namespace tt::analytics {

DwhSessionLog::DwhSessionLog(DwhMessageContext& context, int level, int sessionTime,
                             std::string gameMode)
    : DwhMessage(context, kPath) {
    // Exactly 5 is accepted.
    if (sessionTime < 5) {
        throw DwhMessageException("Tessel Log detect error : Session time must be greater than 5");
    }
    // Dividing as double keeps the limit exact: 172800 seconds (two days) passes and 172801 is
    // rejected.
    if (static_cast<double>(sessionTime) / 86400.0 > 2.0) {
        throw DwhMessageException("Tessel Log detect error : Session time too large");
    }
    SessionTime = sessionTime;
    GameMode = std::move(gameMode);
    Level = level;
    // Comes after the checks, so a rejected record does not start the run's session number.
    SessionId = context.sessionId();
}

void DwhSessionLog::writeOwn(nlohmann::ordered_json& json) const {
    json["sessionTime"] = SessionTime;
    json["gameMode"] = GameMode;
    json["level"] = Level;
    json["sessionId"] = SessionId;
}

}  // namespace tt::analytics
