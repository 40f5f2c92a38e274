/*
 * Holds the single process-wide debug sink behind a mutex. Installing and logging both take that
 * lock, so a sink runs while it is held and must not call either function.
 */
#include "core/DebugLog.h"

#include <iostream>
#include <mutex>
#include <string>

namespace tt::core {

namespace {

std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

DebugSink& currentSink() {
    static DebugSink sink = [](std::string_view line) { std::clog << line << '\n'; };
    return sink;
}

}  // namespace

DebugSink setDebugSink(DebugSink sink) {
    std::lock_guard lock(sinkMutex());
    std::swap(currentSink(), sink);
    return sink;
}

void debugLog(std::string_view line) {
    std::lock_guard lock(sinkMutex());
    if (currentSink()) {
        currentSink()(line);
    }
}

}  // namespace tt::core
