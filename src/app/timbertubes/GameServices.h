#pragma once

// The studio services as the game starts them: the in-house SDK runtime in the frame loop, its
// start-up steps, the tracking facade, and the level events that flow into them.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "economy/ResourceLog.h"
#include "platform/engine/app/Application.h"
#include "platform/foundation/store/KeyValueStore.h"
#include "play/PlayAnalytics.h"
#include "sdk/game/Signal.h"

namespace tt::economy {
class DataManager;
}
namespace tt::analytics {
class AnalyticsManager;
class TesselTracking;
}  // namespace tt::analytics

namespace tt::app {

class GameServices {
public:
    virtual ~GameServices() = default;
    // What the level play and the modes report to.
    virtual play::PlayAnalytics& analytics() = 0;
    // The current mode's name ("Campaign", ...) for event parameters.
    virtual void setCurrentModeName(std::function<std::string()> name) = 0;
    // The highest unlocked campaign level, for warehouse records.
    virtual void setLevelUnlock(std::function<int()> level) = 0;
    // Raised once remote values were applied; DataManager listens.
    virtual sdk::Signal<>* loadConfigSuccess() = 0;
    // The settings owner: its cached settings receive remote values through its setters, and
    // its levelPlay goes into event parameters.
    virtual void setDataManager(economy::DataManager& data) = 0;
    // The "LogResource" event (and warehouse resource record) for the wallet and inventory.
    virtual economy::ResourceLog resourceLog() = 0;
    // The analytics and warehouse facades, for features that log through their operations.
    virtual analytics::AnalyticsManager& analyticsManager() = 0;
    virtual analytics::TesselTracking& tesselTracking() = 0;
    // Ends the SDK run (stop listeners, store flush, sends cancelled). Also done on destruction.
    virtual void quit() = 0;
};

// Builds the services on the app scene's "Tessel" node; they start on the first frame. Work
// queued for the main thread wakes the app's loop and keeps it awake until it has run.
// dataDir: where analytics.jsonl goes (none: no file).
std::unique_ptr<GameServices> WireServices(platform::Application& app,
                                           platform::KeyValueStore& store,
                                           std::optional<std::filesystem::path> dataDir);

}  // namespace tt::app
