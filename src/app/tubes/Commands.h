#pragma once

#include <string>

#include <CLI/CLI.hpp>

// Each area of the designers' tool adds its subcommands to the app.
// A subcommand writes JSON to stdout; bad input is a one-line error on stderr and exit code 2.
namespace tt::tubes {

inline constexpr int kExitFailure = 1;  // the input was fine, the work could not be done
inline constexpr int kExitBadInput = 2;

void addLevelCommands(CLI::App& app);  // parse, solve, apply, check, generate
void addStoreCommands(CLI::App& app);  // store get/set/list
void addSoundCommands(CLI::App& app);
void addAuthoringCommands(CLI::App& app);  // picture-to-level, pick-colour, compact-codes, split-rows

// Thrown by a subcommand to end with a one-line error and kExitBadInput.
struct BadInput {
    std::string message;
};

// Thrown by a subcommand to end with a one-line error and kExitFailure (a store that cannot
// be opened or written, a data folder held by a running game).
struct Failure {
    std::string message;
};

}  // namespace tt::tubes
