#include <iostream>

#include "app/tubes/Commands.h"

int main(int argc, char** argv) {
    CLI::App app{"tubes: level and save tools for Timber Tubes"};
    app.require_subcommand(1);
    tt::tubes::addLevelCommands(app);
    tt::tubes::addStoreCommands(app);
    tt::tubes::addSoundCommands(app);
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
    }
    return 0;
}
