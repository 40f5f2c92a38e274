#pragma once

#include <filesystem>
#include <optional>

// Level play as the game starts it: the engine board and level controller, the campaign with
// its progress in the store, the level-complete moment between levels, the keyboard
// shortcuts, and the autoplay used as a demo and a soak run.

#include "platform/engine/app/Application.h"
#include "platform/foundation/store/KeyValueStore.h"

namespace tt::app {

struct CampaignRunOptions {
    std::optional<std::filesystem::path> dataDir;  // the saves folder (analytics.jsonl goes there)
    int autoplayLevels = 0;  // > 0: win this many levels through the tap path, then quit
    int startLevel = 0;      // > 0: start there (LevelUnlock raised to it if needed)
};

// Builds the game on app's scene and runs it; the process exit code (1 when the autoplay ran
// out of frames or found no move).
int runCampaign(platform::Application& app, platform::KeyValueStore& store,
                const CampaignRunOptions& options);

}  // namespace tt::app
