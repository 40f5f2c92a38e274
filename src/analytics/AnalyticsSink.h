#pragma once

// The local stand-in for the analytics, attribution and push services: every event goes as
// one JSON line (service, name, parameters, user properties, local time) to analytics.jsonl
// in the data folder, rotated like the log, so a designer reads what the dashboards would
// get. Without a data folder nothing is written. Main thread.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace spdlog {
class logger;
}

namespace tt::analytics {

class AnalyticsSink {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr std::size_t kRotateBytes = 1024 * 1024;
    static constexpr std::size_t kKeptFiles = 3;

    explicit AnalyticsSink(std::optional<std::filesystem::path> dataDir);
    ~AnalyticsSink();

    void LogEvent(const std::string& name, const nlohmann::ordered_json& parameters);
    void SetUserProperty(const std::string& name, const std::string& value);
    void SendAttribution(const std::string& name);

private:
    void write(const char* service, const std::string& name,
               const nlohmann::ordered_json& parameters);

    std::shared_ptr<spdlog::logger> file;
    nlohmann::ordered_json userProperties = nlohmann::ordered_json::object();
};

}  // namespace tt::analytics
