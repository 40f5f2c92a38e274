#pragma once

// Active play time of a run: counted between starts/continues and stops, saved at every stop
// under "USER_TOTAL_TIME", and reported as a session record at the next launch.
// An SDK start-up step (priority 2); its stop and continue listeners run on the main thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "analytics/counters/LocalDate.h"
#include "sdk/TesselMain.h"

namespace tt::analytics {

class PlayTimeCounter final : public sdk::ITesselInit {
public:
    static constexpr int kPriority = 2;
    static constexpr const char* kTotalTimeKey = "USER_TOTAL_TIME";
    // Hands the previous run's time on; afterQueued runs once the record is safely queued.
    using Reporter = std::function<void(std::int64_t seconds, std::function<void()> afterQueued)>;

    // report: the warehouse's pre-start cache by default.
    explicit PlayTimeCounter(WallClock clock = {}, Reporter report = {});

    void Init() override;
    int GetPriority() const override { return kPriority; }
    std::string GetName() const override { return "PlayTimeCounter"; }

    void SaveTotalTime();
    std::int64_t CurrentSessionTimeSec() const { return currentSessionTimeSec.load(); }

private:
    std::int64_t nowSeconds() const;

    WallClock clock;
    Reporter report;
    std::atomic<std::int64_t> currentSessionTimeSec{0};
    std::atomic<std::int64_t> startTime{0};
};

}  // namespace tt::analytics
