#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace tt::core {

// Core has no logger: its few debug lines go to a sink the program (or a test) installs.
// The default sink writes the line to std::clog; an empty sink drops lines.
using DebugSink = std::function<void(std::string_view line)>;

// Installs `sink` and returns the one it replaces.
DebugSink setDebugSink(DebugSink sink);
void debugLog(std::string_view line);

// Installs a sink for one scope (tests capture lines with it).
class ScopedDebugSink {
public:
    explicit ScopedDebugSink(DebugSink sink) : previous_(setDebugSink(std::move(sink))) {}
    ~ScopedDebugSink() { setDebugSink(std::move(previous_)); }
    ScopedDebugSink(const ScopedDebugSink&) = delete;
    ScopedDebugSink& operator=(const ScopedDebugSink&) = delete;

private:
    DebugSink previous_;
};

}  // namespace tt::core
