#pragma once

// Puts the process in a named time zone for a test, and back afterwards.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace tt::device::test {

class ZoneScope {
public:
    explicit ZoneScope(const char* tz) {
        if (const char* old = std::getenv("TZ")) saved = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ZoneScope() {
        if (saved) {
            setenv("TZ", saved->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    std::optional<std::string> saved;
};

}  // namespace tt::device::test
