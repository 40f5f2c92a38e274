#pragma once

// Days since the first launch, once per calendar day: the first run of a day sends one
// retention record once the SDK has started. An SDK start-up step (priority -2).

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>

#include "analytics/counters/LocalDate.h"
#include "sdk/TesselMain.h"

namespace tt::analytics {

class RetentionCounter final : public sdk::ITesselInit {
public:
    static constexpr int kPriority = -2;
    static constexpr const char* kFirstDateKey = "FIRST_DATE";
    static constexpr const char* kLatestDateKey = "LATEST_DATE";
    using Sender = std::function<void(int day, std::string localDate)>;

    // send: where the record goes; the warehouse client's internal retention log by default.
    explicit RetentionCounter(WallClock clock = {}, Sender send = {});

    void Init() override;
    int GetPriority() const override { return kPriority; }
    std::string GetName() const override { return "RetentionCounter"; }

    int Retention() const { return retention.load(); }
    bool RetentionChanged() const { return retentionChanged.load(); }
    std::chrono::system_clock::time_point FirstLoginDate() const;
    // FirstLoginDate as "yyyy-MM-dd" (local calendar day); empty before Init.
    std::string InstallDay() const;

private:
    void startSending();

    WallClock clock;
    Sender send;
    std::atomic<int> retention{0};
    std::atomic<bool> retentionChanged{false};
    mutable std::mutex mutex;
    std::chrono::system_clock::time_point firstLogin{};
    bool known = false;
};

}  // namespace tt::analytics
