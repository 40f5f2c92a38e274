#pragma once

// The cups of every month since the daily challenge was first opened, newest year first, in
// quarters of three months; a month's cup is tinted until all its days are won. Entries come
// from pools and go back when the screen closes.

#include <array>
#include <memory>
#include <vector>

#include "device/pool/ObjectPool.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"

namespace tt::ui {

class UIManager;

class DailyChallengeCollectionPanel : public platform::Component {
public:
    static constexpr float kYearTitle = 100.0f;
    static constexpr float kQuarterStep = 270.0f;
    static constexpr float kBaseHeight = kYearTitle + kQuarterStep;
    static constexpr int kMinQuarters = 2;

    explicit DailyChallengeCollectionPanel(UIManager& ui) : ui(ui) {}
    static DailyChallengeCollectionPanel& Build(UIManager& ui, platform::Node& root);

    // What the screen lists: year entries newest first, each with its quarters and months.
    struct QuarterEntry {
        int quarter = -1;          // 0..3; -1: an empty filler
        std::vector<int> months;   // 1..12
    };
    struct YearEntry {
        int year = 0;
        std::vector<QuarterEntry> quarters;
        float height() const {
            return quarters.empty() ? 0.0f
                                    : kBaseHeight + kQuarterStep * static_cast<float>(quarters.size() - 1);
        }
    };
    // From the month of first opening to the current month (a first opening after now counts
    // as now), with at least kMinQuarters quarters in the newest year.
    static std::vector<YearEntry> Layout(int firstMonth, int firstYear, int nowMonth, int nowYear);

    std::vector<YearEntry> shown;
    platform::NodeHandle content, scroll, buttonBack;

    void PressBack();
    // The month entries on screen, for the players' eyes and the tests.
    std::size_t monthEntries() const { return taken[2].size(); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void ReturnEntries();

    UIManager& ui;
    std::array<std::unique_ptr<device::PoolTemplate>, 3> templates;  // year, quarter, month
    std::array<std::unique_ptr<device::ObjectPool>, 3> pools;
    std::array<std::vector<device::Poolable*>, 3> taken;
};

}  // namespace tt::ui
