/*
 * Sets up the command line tool, registers the groups of subcommands on one parser and turns the
 * outcome into an exit code. The chosen command runs during the parse, so a BadInput or Failure
 * thrown inside it arrives in main's handlers, which print its message to stderr. The argument
 * vector is stored first, so commandLine() can hand it to commands.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "app/tubes/Commands.h"
#include "app/tubes/EngineCommands.h"
#include "platform/foundation/time/WallClock.h"

namespace tt::tubes {
namespace {
// Null until main stores argv here.
char** launchArguments = nullptr;
}  // namespace

char** commandLine() { return launchArguments; }
}  // namespace tt::tubes

int main(int argc, char** argv) {
    tt::tubes::launchArguments = argv;
    CLI::App app{"tubes: level and save tools for Timber Tubes"};
    app.require_subcommand(1);
    app.add_option_function<std::string>(
        "--now",
        [](const std::string& text) {
            if (!tt::platform::WallClock::StartAt(text, false))
                throw CLI::ValidationError(
                    "--now", "expected YYYY-MM-DDTHH:MM in local time, got '" + text + "'");
        },
        "Run on this moment, YYYY-MM-DDTHH:MM in local time (the zone of TZ); before the command");
    tt::tubes::addLevelCommands(app);
    tt::tubes::addStoreCommands(app);
    tt::tubes::addSoundCommands(app);
    tt::tubes::addAuthoringCommands(app);
    tt::tubes::addReminderCommands(app);
    tt::tubes::addDailySpinCommands(app);
    // The subcommands run inside the parse; their errors end the tool with one line, like a
    // usage error, under the code of the README's table.
    try {
        // A returned code ends the run at once; no code means the command finished normally.
        if (auto code = tt::app::parseCommandLine(app, argc, argv, "tubes")) return *code;
    } catch (const tt::tubes::BadInput& e) {
        std::cerr << "tubes: " << e.message << '\n';
        return tt::app::kExitBadInput;
    } catch (const tt::tubes::Failure& e) {
        std::cerr << "tubes: " << e.message << '\n';
        return tt::app::kExitFailure;
    }
    return tt::app::kExitSuccess;
}
