#pragma once

#include <functional>
#include <string_view>

namespace tt::analytics {

// The warehouse code's log lines, all in the SDK's analytics colour. They go to the
// SDK log; tests may add a listener to see them. Safe from any thread.
class WarehouseLog {
public:
    enum class Level { Info, Warning, Error };
    using Listener = std::function<void(Level, std::string_view)>;

    static constexpr std::string_view kColour = "#35adcf";

    static void info(std::string_view text) { write(Level::Info, text); }
    static void warning(std::string_view text) { write(Level::Warning, text); }
    static void error(std::string_view text) { write(Level::Error, text); }

    // One listener at a time; an empty function removes it.
    static void setListener(Listener listener);

private:
    static void write(Level level, std::string_view text);
};

}  // namespace tt::analytics
