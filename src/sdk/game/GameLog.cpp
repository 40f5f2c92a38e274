/*
 * Turns each log call into one line for the installed sink, or for stderr when none is set.
 * SetSink and write share one mutex, which guards only the slot holding the sink.
 */
#include "sdk/game/GameLog.h"

#include <cstdio>
#include <mutex>

namespace tt::sdk {
namespace {

// Built on first use, so logging also works while other files' statics are being initialised.
std::mutex& sinkLock() {
    static std::mutex lock;
    return lock;
}

GameLog::Sink& sinkSlot() {
    static GameLog::Sink sink;
    return sink;
}

void write(GameLog::Level level, std::string_view message) {
    GameLog::Sink sink;
    {
        std::lock_guard guard(sinkLock());
        // Copied so the call below runs unlocked; a sink replaced meanwhile still finishes this
        // line.
        sink = sinkSlot();
    }
    std::string line(message);
    if (sink) {
        sink(level, line);
        return;
    }
    const char* tag = level == GameLog::Level::Error     ? "error"
                      : level == GameLog::Level::Warning ? "warning"
                                                         : "debug";
    std::fprintf(stderr, "[%s] %s\n", tag, line.c_str());
}

}  // namespace

void GameLog::Debug(std::string_view message) {
    write(Level::Debug, message);
}
void GameLog::Warning(std::string_view message) {
    write(Level::Warning, message);
}
void GameLog::Error(std::string_view message) {
    write(Level::Error, message);
}

void GameLog::SetSink(Sink sink) {
    std::lock_guard guard(sinkLock());
    sinkSlot() = std::move(sink);
}

void GameLog::ResetSink() {
    SetSink(nullptr);
}

}  // namespace tt::sdk
