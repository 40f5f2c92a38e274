#pragma once

// The game-side log used by the singletons, delayed callbacks and pools.
// Lines go to stderr unless a sink is set (the app points it at its logger, tests capture).

#include <functional>
#include <string>
#include <string_view>

namespace tt::sdk {

class GameLog {
public:
    enum class Level { Debug, Warning, Error };
    using Sink = std::function<void(Level, const std::string&)>;

    static void Debug(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    // The sink is called outside the log's lock; it must not log through GameLog itself.
    static void SetSink(Sink sink);
    static void ResetSink();
};

}  // namespace tt::sdk
