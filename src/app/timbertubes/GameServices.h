#pragma once

// The studio services as the game starts them: the in-house SDK runtime in the frame loop, its
// start-up steps, the tracking facade, and the level events that flow into them.

#include <functional>
#include <memory>

#include "platform/engine/app/Application.h"
#include "platform/foundation/store/KeyValueStore.h"
#include "play/PlayAnalytics.h"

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
    // Ends the SDK run (stop listeners, store flush, sends cancelled). Also done on destruction.
    virtual void quit() = 0;
};

// Builds the services on the app scene's "Tessel" node; they start on the first frame. Work
// queued for the main thread wakes the app's loop and keeps it awake until it has run.
std::unique_ptr<GameServices> WireServices(platform::Application& app,
                                           platform::KeyValueStore& store);

}  // namespace tt::app
