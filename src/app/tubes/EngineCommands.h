#pragma once

// The subcommands whose work needs the game engine's libraries: the picture reader (SDL_image)
// and the game's modes (which link the engine). `tubes` parses them like every other command and
// then hands its whole command line to `tubes-engine` beside it, which parses it again and runs
// the work. So the level, store and sound commands start without loading SDL and the hundred
// shared libraries behind it, which took nearly all of a short command's time.

#include <optional>
#include <string>

namespace tt::tubes {

struct PictureArgs {
    std::string picture;
    std::string settings;
    int level = 0;
    bool write = false;
    std::string out;
};

struct PickArgs {
    std::string picture;
    std::string settings;
    float x = 0, y = 0;
};

struct DailyOptions {
    std::optional<std::string> dataDir;
};

struct SpinOptions {
    long long draws = 0;
    unsigned seed = 1;
};

// In `tubes-engine` these do the work; in `tubes` each starts `tubes-engine` in its place with
// the same arguments (and throws Failure when it cannot).
void runPictureToLevel(const PictureArgs& args);
void runPickColour(const PickArgs& args);
void runDaily(const DailyOptions& options);
void runSpin(const SpinOptions& options);

// The process's own argv, kept by main for the hand-over.
char** commandLine();

}  // namespace tt::tubes
