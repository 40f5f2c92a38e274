#pragma once

// The SDK's console log. Lines look like "<color=#ecbd77> message </color>".
// Any thread may log; logging never throws. EnableLog switches every line off (errors too).

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace tt::sdk {

class TesselLogUtils {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, const std::string& line)>;

    static constexpr std::string_view kColourAnalytics = "#35adcf";
    static constexpr std::string_view kColourCore = "#ecbd77";

    static void Info(std::string_view message, std::string_view colour = kColourCore);
    static void Warning(std::string_view message, std::string_view colour = kColourCore);
    static void Error(std::string_view message, std::string_view colour = kColourCore);
    // Logs what() and then every nested exception (std::nested_exception) the same way.
    static void Error(const std::exception& failure, std::string_view colour = kColourCore);

    static void SetEnableLog(bool enabled);
    static bool EnableLog();

    // Where lines go: stderr by default. The app points it at the game's logger; tests capture.
    // The sink is called outside any SDK lock and must not log through TesselLogUtils itself.
    static void SetSink(Sink sink);
    static void ResetSink();

    // The line for a message and colour, exactly as written.
    static std::string Format(std::string_view message, std::string_view colour);
};

}  // namespace tt::sdk
