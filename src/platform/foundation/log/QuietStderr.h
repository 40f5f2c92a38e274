#pragma once

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace tt::platform {

// Sends the process's stderr to /dev/null while it lives. The system libraries SDL loads to
// find a display or a sound card (ALSA, Wayland) print their failures there; a missing one is
// normal and the caller logs one line of its own instead. Main thread, start-up only.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved = ::dup(2);
        const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && devNull >= 0) ::dup2(devNull, 2);
        if (devNull >= 0) ::close(devNull);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved >= 0) {
            ::dup2(saved, 2);
            ::close(saved);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved = -1;
};

}  // namespace tt::platform
