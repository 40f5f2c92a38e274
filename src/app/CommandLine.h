#pragma once

// Command-line parsing shared by both programs: --help prints and ends with success; any usage
// error is one line "<program>: <why>" on stderr and kExitBadInput, never CLI11's own codes.

#include <iostream>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "app/ExitCode.h"

namespace tt::app {

// nullopt: parsed, go on. Otherwise the process exit code, the message already printed.
inline std::optional<int> parseCommandLine(CLI::App& cli, int argc, char** argv,
                                           const std::string& program) {
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& e) {  // --help and friends
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << program << ": " << e.what() << '\n';
        return kExitBadInput;
    }
    return std::nullopt;
}

// A whole number option within [low, high], with a message that names the range as numbers.
inline CLI::Validator wholeNumberIn(long long low, long long high) {
    return CLI::Validator(
        [low, high](std::string& text) -> std::string {
            long long value = 0;
            std::size_t used = 0;
            try {
                value = std::stoll(text, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used == 0 || used != text.size() || value < low || value > high)
                return "expected a whole number from " + std::to_string(low) + " to " +
                       std::to_string(high) + ", got '" + text + "'";
            return {};
        },
        "INT in " + std::to_string(low) + ".." + std::to_string(high));
}

// A folder option: an empty value would fall through to the default saves, so it is refused.
inline CLI::Validator nonEmptyFolder() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            return text.empty() ? std::string("an empty folder name is not allowed") : "";
        },
        "DIR");
}

}  // namespace tt::app
