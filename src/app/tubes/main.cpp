#include <iostream>

#include "app/tubes/Commands.h"
#include "platform/foundation/time/WallClock.h"

int main(int argc, char** argv) {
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
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and friends end with code 0 and print through CLI11; usage errors become the
        // tool's one-line error and exit code 2, so scripts can read them like any other.
        if (e.get_exit_code() == 0) return app.exit(e);
        std::cerr << "tubes: " << e.what() << '\n';
        return tt::tubes::kExitBadInput;
    } catch (const tt::tubes::BadInput& e) {
        std::cerr << "tubes: " << e.message << '\n';
        return tt::tubes::kExitBadInput;
    } catch (const tt::tubes::Failure& e) {
        std::cerr << "tubes: " << e.message << '\n';
        return tt::tubes::kExitFailure;
    }
    return 0;
}
