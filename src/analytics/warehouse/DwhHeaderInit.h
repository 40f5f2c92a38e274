#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/warehouse/DwhHeader.h"
#include "sdk/TesselMain.h"

namespace tt::analytics {

// SDK start-up step that fills the process-wide record header once, on the main thread.
// The retention counter and the A/B client plug in through the providers; without them
// the header says day 0, no install day and no A/B test.
class DwhHeaderInit final : public sdk::ITesselInit {
public:
    static constexpr int kPriority = 5;

    struct Retention {
        int day = 0;
        std::string installDay;  // "yyyy-MM-dd"
    };
    struct AbTest {
        std::string name;
        std::vector<std::pair<std::string, std::string>> settings;
    };

    std::function<Retention()> retention;
    std::function<AbTest()> abTest;

    void Init() override;
    int GetPriority() const override { return kPriority; }
    std::string GetName() const override { return "DwhHeaderInit"; }
};

}  // namespace tt::analytics
