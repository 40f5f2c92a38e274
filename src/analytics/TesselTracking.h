#pragma once

// The game's door to the warehouse: starts the SDK when tracking is on, switches the SDK's log
// on for listed test devices, and turns game events into warehouse records. Never lets a
// failure reach the game. Main thread.

#include <optional>
#include <string>

#include "platform/foundation/store/KeyValueStore.h"

namespace tt::analytics {

class TesselTracking {
public:
    static constexpr const char* kUseTrackingKey = "USE_TESSEL_TRACKING";

    explicit TesselTracking(platform::KeyValueStore& store);

    // The switch, read from the store on every call (default 1).
    int USE_TESSEL_TRACKING() const;
    void SetUSE_TESSEL_TRACKING(int value);
    bool activeTesselTracking() const { return USE_TESSEL_TRACKING() == 1; }
    // Tracking on and the SDK has finished starting.
    bool canTracking() const;

    // The component's start: the SDK (when on) and the log switch.
    void Start();

    void LogLevel(int levelPlay, int duration, int wave, const std::string& difficulty,
                  bool isPass);
    void LogAdsInter(int levelPass, const std::string& adWhere);
    void LogAdsReward(int levelPass, const std::string& adWhere);
    void LogResource(int levelPass, const std::string& currency, int amount);
    void LogResourceSource(int levelPass, const std::string& currency, int amount);
    void LogResourceSink(int levelPass, const std::string& currency, int amount);
    void LogSession(int sessionTime, const std::string& gameMod);

private:
    platform::KeyValueStore& store;
};

}  // namespace tt::analytics
