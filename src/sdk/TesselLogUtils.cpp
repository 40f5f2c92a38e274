/*
 * Wraps each message in a colour tag and passes the line to the installed sink, or to stderr when
 * there is none. Info, Warning and Error funnel into emit, which checks the switch, formats the
 * line and picks the target. The switch is an atomic and the sink sits behind a mutex, so both may
 * change while other threads log.
 */
#include "sdk/TesselLogUtils.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>

namespace tt::sdk {

namespace {

std::atomic<bool> logEnabled{true};
std::mutex sinkMutex;
std::shared_ptr<TesselLogUtils::Sink> currentSink;

void writeDefault(TesselLogUtils::Level level, const std::string& line) {
    const char* tag = level == TesselLogUtils::Level::Info      ? "info"
                      : level == TesselLogUtils::Level::Warning ? "warning"
                                                                : "error";
    std::fprintf(stderr, "[tessel %s] %s\n", tag, line.c_str());
}

// The sink is copied under the lock and called after its release, so a slow sink doesn't block
// SetSink, and a sink replaced meanwhile lives until its call returns.
void emit(TesselLogUtils::Level level, std::string_view message, std::string_view colour) {
    if (!logEnabled.load()) return;
    try {
        std::string line = TesselLogUtils::Format(message, colour);
        std::shared_ptr<TesselLogUtils::Sink> sink;
        {
            std::lock_guard lock(sinkMutex);
            sink = currentSink;
        }
        // SetSink with an empty function leaves a non-null pointer to nothing callable, so both
        // are tested.
        if (sink && *sink) {
            (*sink)(level, line);
        } else {
            writeDefault(level, line);
        }
    } catch (...) {
        // Logging never throws.
    }
}

// Logs the outer failure first, then recurses into the one nested in it. rethrow_if_nested does
// nothing when there is no inner exception, which ends the recursion: A wrapping B gives two
// lines, A then B.
void emitNested(const std::exception& failure, std::string_view colour) {
    emit(TesselLogUtils::Level::Error, failure.what(), colour);
    try {
        std::rethrow_if_nested(failure);
    } catch (const std::exception& inner) {
        emitNested(inner, colour);
    } catch (...) {
        emit(TesselLogUtils::Level::Error, "unknown failure", colour);
    }
}

}  // namespace

std::string TesselLogUtils::Format(std::string_view message, std::string_view colour) {
    std::string line = "<color=";
    line += colour;
    line += "> ";
    line += message;
    line += " </color>";
    return line;
}

void TesselLogUtils::Info(std::string_view message, std::string_view colour) {
    emit(Level::Info, message, colour);
}
void TesselLogUtils::Warning(std::string_view message, std::string_view colour) {
    emit(Level::Warning, message, colour);
}
void TesselLogUtils::Error(std::string_view message, std::string_view colour) {
    emit(Level::Error, message, colour);
}

void TesselLogUtils::Error(const std::exception& failure, std::string_view colour) {
    if (!logEnabled.load()) return;
    emitNested(failure, colour);
}

void TesselLogUtils::SetEnableLog(bool enabled) {
    logEnabled = enabled;
}
bool TesselLogUtils::EnableLog() {
    return logEnabled.load();
}

void TesselLogUtils::SetSink(Sink sink) {
    auto shared = std::make_shared<Sink>(std::move(sink));
    std::lock_guard lock(sinkMutex);
    currentSink = std::move(shared);
}

void TesselLogUtils::ResetSink() {
    std::lock_guard lock(sinkMutex);
    currentSink.reset();
}

}  // namespace tt::sdk
