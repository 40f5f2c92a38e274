/*
 * Owns the process's logger and the set of sinks behind it. Every function reaches the same lazily
 * built state, and the logger writes to one distributing sink, so outputs change there while the
 * logger itself stays the same. The log file has its own mutex because replacing it takes several
 * steps.
 */
#include "platform/foundation/log/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>

#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>

namespace tt::platform {
namespace {

constexpr std::size_t kLogFileBytes = 1024 * 1024;
constexpr std::size_t kLogFileCount = 3;

// Names match exactly, in lower case; "WARN" gives nothing.
std::optional<spdlog::level::level_enum> parseLevel(std::string_view name) {
    static constexpr std::pair<std::string_view, spdlog::level::level_enum> kLevels[] = {
        {"trace", spdlog::level::trace}, {"debug", spdlog::level::debug},
        {"info", spdlog::level::info},   {"warn", spdlog::level::warn},
        {"error", spdlog::level::err},   {"critical", spdlog::level::critical},
        {"off", spdlog::level::off}};
    for (const auto& [text, level] : kLevels)
        if (text == name) return level;
    return std::nullopt;
}

// Member order matters: logger is built from sinks, so sinks must be declared first.
struct Logging {
    // The dist sink lets the file sink come and go while other threads log.
    std::shared_ptr<spdlog::sinks::dist_sink_mt> sinks =
        std::make_shared<spdlog::sinks::dist_sink_mt>();
    // Null while no log file is in use; otherwise the same sink that sits in sinks, kept so it can
    // be taken out again.
    std::shared_ptr<spdlog::sinks::sink> fileSink;
    std::mutex fileMutex;  // guards fileSink
    spdlog::logger logger{"timbertubes", sinks};

    Logging() {
        sinks->add_sink(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger.set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        logger.set_level(spdlog::level::info);
        // Lines below warn may wait in a buffer; warnings and errors are written out at once.
        logger.flush_on(spdlog::level::warn);
        // Runs after the stderr sink and the info level are set, so the warning about a bad name
        // is seen.
        if (const char* level = std::getenv("TIMBERTUBES_LOG_LEVEL"); level && *level) {
            if (auto parsed = parseLevel(level))
                logger.set_level(*parsed);
            else
                logger.warn("TIMBERTUBES_LOG_LEVEL={} is not a level (trace, debug, info, warn, "
                            "error, critical, off)",
                            level);
        }
    }
};

Logging& logging() {
    // Built on the first call, which the language makes safe when several threads arrive together.
    static Logging instance;
    return instance;
}

}  // namespace

spdlog::logger& log() {
    return logging().logger;
}

// The new file is opened before the old one is let go, so a failure leaves the earlier log file in
// use.
bool logToFile(const std::filesystem::path& dir) {
    Logging& l = logging();
    std::lock_guard lock(l.fileMutex);
    std::shared_ptr<spdlog::sinks::sink> sink;
    std::filesystem::path file = dir / kLogFileName;
    // The log names the player's folders; keep every file of it theirs, also the fresh one
    // each rotation opens (the old ones are renamed, so they keep the mode).
    spdlog::file_event_handlers handlers;
    handlers.after_open = [](const spdlog::filename_t&, std::FILE* stream) {
        ::fchmod(::fileno(stream), 0600);
    };
    try {
        // At 1 MiB the file is renamed and a fresh one begun, with up to three renamed files kept.
        // The false keeps an existing file going instead of rotating it on opening.
        sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
            file.string(), kLogFileBytes, kLogFileCount, false, handlers);
    } catch (const spdlog::spdlog_ex& e) {
        l.logger.error("cannot write the log file {}: {}", file.string(), e.what());
        return false;
    }
    if (l.fileSink) l.sinks->remove_sink(l.fileSink);
    l.fileSink = sink;
    l.sinks->add_sink(sink);
    return true;
}

void stopLogFile() {
    Logging& l = logging();
    std::lock_guard lock(l.fileMutex);
    if (!l.fileSink) return;
    // Writes out the buffered lines below warn before the sink is dropped.
    l.fileSink->flush();
    l.sinks->remove_sink(l.fileSink);
    l.fileSink.reset();
}

void addLogSink(std::shared_ptr<spdlog::sinks::sink> sink) {
    logging().sinks->add_sink(std::move(sink));
}

void removeLogSink(const std::shared_ptr<spdlog::sinks::sink>& sink) {
    logging().sinks->remove_sink(sink);
}

// An unknown name leaves the level as it was.
bool setLogLevel(std::string_view name) {
    std::optional<spdlog::level::level_enum> level = parseLevel(name);
    if (level) setLogLevel(*level);
    return level.has_value();
}

void setLogLevel(spdlog::level::level_enum level) {
    log().set_level(level);
}

}  // namespace tt::platform
