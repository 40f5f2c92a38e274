#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include <spdlog/logger.h>

namespace tt::platform {

// The one logger of the process. It writes to stderr from the first call; once the data
// folder is known, logToFile() adds a rotating "timbertubes.log" there.
// Safe from any thread: the sinks can be added and removed while others log.
spdlog::logger& log();

// Adds (or moves) the rotating log file into dir. False, with an error on stderr, when the
// file cannot be created; logging to stderr goes on either way.
bool logToFile(const std::filesystem::path& dir);
// Stops writing the log file (tests that remove their folder call it first).
void stopLogFile();

// Adds a sink that every line also goes to (an on-screen log viewer); removeLogSink takes it
// off again. Any thread.
void addLogSink(std::shared_ptr<spdlog::sinks::sink> sink);
void removeLogSink(const std::shared_ptr<spdlog::sinks::sink>& sink);

// "trace", "debug", "info", "warn", "error", "critical" or "off"; false for anything else.
// The level starts at info, or at $TIMBERTUBES_LOG_LEVEL when that is set.
bool setLogLevel(std::string_view name);
void setLogLevel(spdlog::level::level_enum level);

inline constexpr std::string_view kLogFileName = "timbertubes.log";

}  // namespace tt::platform
