/*
 * Turns each event into one JSON line and hands it to a spdlog logger that this object owns. The
 * constructor either builds that logger or leaves it null, and write() takes a null logger to mean
 * that output is off. LogEvent and SendAttribution both end in write(), which attaches the user
 * properties as they stand at that moment, so a property set later does not appear on earlier
 * lines.
 */
#include "analytics/AnalyticsSink.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

#include "platform/foundation/log/Log.h"
#include "platform/foundation/time/WallClock.h"

namespace tt::analytics {

AnalyticsSink::AnalyticsSink(std::optional<std::filesystem::path> dataDir) {
    if (!dataDir) return;
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
            (*dataDir / kFileName).string(), kRotateBytes, kKeptFiles);
        file = std::make_shared<spdlog::logger>("analytics", std::move(sink));
        // The bare message pattern keeps spdlog's time and level prefix out, so each line parses
        // as JSON.
        file->set_pattern("%v");
        // write() logs at info, so each line is flushed as it is written.
        file->flush_on(spdlog::level::info);
    } catch (const std::exception& failure) {
        platform::log().warn("analytics.jsonl cannot be written: {}", failure.what());
        file.reset();
    }
}

AnalyticsSink::~AnalyticsSink() {
    if (file) file->flush();
}

void AnalyticsSink::write(const char* service, const std::string& name,
                          const nlohmann::ordered_json& parameters) {
    if (!file) return;
    nlohmann::ordered_json line;
    line["time"] = platform::FormatLocal(platform::WallClock::NowLocal());
    line["service"] = service;
    line["name"] = name;
    line["params"] = parameters.is_null() ? nlohmann::ordered_json::object() : parameters;
    line["userProperties"] = userProperties;
    try {
        // Indent -1 keeps the object on one line, and the replace handler substitutes invalid
        // UTF-8 where dump() would otherwise throw and lose the event.
        file->info(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (...) {
        // Analytics never breaks a game flow.
    }
}

void AnalyticsSink::LogEvent(const std::string& name, const nlohmann::ordered_json& parameters) {
    write("analytics", name, parameters);
}

void AnalyticsSink::SetUserProperty(const std::string& name, const std::string& value) {
    userProperties[name] = value;
}

void AnalyticsSink::SendAttribution(const std::string& name) {
    write("attribution", name, nlohmann::ordered_json::object());
}

}  // namespace tt::analytics
