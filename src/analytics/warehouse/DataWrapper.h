#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tt::analytics {

class DwhMessage;

// One queued record with its destination.
struct DataWrapper {
    std::shared_ptr<const DwhMessage> message;  // absent after a reload
    std::string Data;                           // the record's JSON text
    std::string URL;  // origin + kind path (bare path while no origin was set)
    int FailCount = 0;
    // Not saved: which kept (retention or session) record of this run it is; 0 for others.
    std::uint64_t keepId = 0;

    // The HTTP body and the saved form: {"data", "URL", "FailCount"} in that order.
    std::string toJsonText() const;
    // A saved wrapper, checked: "data" must be a JSON object's text, "URL" must end in a
    // record path and "FailCount" must be a count; anything else gives none.
    static std::optional<DataWrapper> fromJsonText(std::string_view text);

    // The record path ("/level-log", ...) taken from URL, or empty when it has none.
    std::string path() const;
    // Retention and session records are retried until sent. Decided from the path so
    // that the rule survives a reload, where the message object is gone.
    bool retryUntilSent() const;
    // Still worth another send: retried-until-sent kinds always, others while FailCount < 2.
    bool isLegal() const;

    static bool knownPath(std::string_view path);
};

}  // namespace tt::analytics
