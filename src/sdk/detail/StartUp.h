#pragma once

// The state behind TesselMain. Owned by TesselRuntime; any thread except where noted.

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "sdk/TesselMain.h"

namespace tt::sdk::detail {

class StartUp {
public:
    void registerStep(std::shared_ptr<ITesselInit> step);
    bool init();  // main thread
    bool started() const { return initStarted.load(); }
    bool complete() const { return initComplete.load(); }

private:
    void run(std::vector<std::shared_ptr<ITesselInit>> steps);

    std::mutex mutex;
    std::vector<std::shared_ptr<ITesselInit>> steps;
    std::atomic<bool> initStarted{false};
    std::atomic<bool> initComplete{false};
};

}  // namespace tt::sdk::detail
