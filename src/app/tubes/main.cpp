#include "app/tubes/Commands.h"

#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"tubes: level and save tools for Timber Tubes"};
    app.require_subcommand(1);
    tt::tubes::addLevelCommands(app);
    tt::tubes::addStoreCommands(app);
    tt::tubes::addSoundCommands(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports usage errors with code 106 and friends; the tool promises 2.
        int code = app.exit(e);
        return code == 0 ? 0 : tt::tubes::kExitBadInput;
    } catch (const tt::tubes::BadInput& e) {
        std::cerr << "tubes: " << e.message << '\n';
        return tt::tubes::kExitBadInput;
    }
    return 0;
}
