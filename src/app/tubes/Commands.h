#pragma once

#include <string>

#include <CLI/CLI.hpp>

#include "app/ExitCode.h"

// Each area of the designers' tool adds its subcommands to the app.
// A subcommand writes JSON to stdout; an error is one line on stderr and the exit code of the
// README's table: 2 for bad input, 1 when something failed at run time.
namespace tt::tubes {

using app::kExitBadInput;
using app::kExitFailure;

void addLevelCommands(CLI::App& app);  // parse, solve, apply, check, generate
void addStoreCommands(CLI::App& app);  // store get/set/list
void addSoundCommands(CLI::App& app);
void addAuthoringCommands(CLI::App& app);  // picture-to-level, pick-colour, compact-codes, split-rows
void addReminderCommands(CLI::App& app);   // reminders
void addDailySpinCommands(CLI::App& app);  // daily, spin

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
