#pragma once

// What the game's logger writes while a capture lives, read back from a log file in a folder
// of its own. Header only: the suites that use it link the logger themselves.

#include <string>
#include <string_view>

#include "platform/foundation/log/Log.h"
#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace tt::test {

class LogCapture {
public:
    LogCapture() { started = platform::logToFile(dir.path()); }
    ~LogCapture() { stop(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool ok() const { return started; }
    // Stops the capture (at the first call) and gives everything written.
    const std::string& text() {
        stop();
        return written;
    }
    std::size_t count(std::string_view part) {
        const std::string& all = text();
        std::size_t n = 0;
        for (auto at = all.find(part); at != std::string::npos; at = all.find(part, at + 1)) ++n;
        return n;
    }

private:
    void stop() {
        if (!started || stopped) return;
        stopped = true;
        platform::stopLogFile();
        written = readFile(dir / std::string(platform::kLogFileName));
    }

    TempDir dir;
    bool started = false;
    bool stopped = false;
    std::string written;
};

}  // namespace tt::test
