#pragma once

// The level editor as the game starts it (--editor): its folder of level files, the game's
// colour table as its palette, and the test play of the edited board in the level screen.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/app/Application.h"

namespace tt::app {

struct EditorRunOptions {
    std::filesystem::path levelsDir;
    bool colourSymbols = false;  // the player's colour-blind symbols switch
};

// --levels-dir, else the source tree's resources/Level when this binary runs from a
// checkout, else Level/ in the data folder; nullopt when none can be named.
std::optional<std::filesystem::path> chooseLevelsDir(const std::optional<std::string>& given,
                                                     const std::optional<std::filesystem::path>& dataDir);

// Builds the editor on app's scene and runs it; the process exit code.
int runEditor(platform::Application& app, const EditorRunOptions& options);

}  // namespace tt::app
