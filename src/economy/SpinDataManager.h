#pragma once

// The lucky spin's data: the wheel table ("CSV/DataSpin"), the spins made in the current
// period and the period's start. One free spin per period (TIME_FREE_SPIN hours, on the local
// wall clock) and up to three more by video; the home screen opens the spin screen by itself
// once per period.
//
// Borrows the key-value store. Main thread only.

#include <chrono>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/store/KeyValueStore.h"
#include "platform/foundation/time/WallClock.h"
#include "sdk/game/SingletonDontDestroy.h"

namespace tt::platform {
class Resources;
}

namespace tt::economy {

struct RewardSpinData {
    int numberCoin = 0;
    int rate = 0;
};

class SpinDataManager : public sdk::SingletonDontDestroy<SpinDataManager> {
public:
    static constexpr std::string_view kTablePath = "CSV/DataSpin";
    static constexpr std::string_view kSpinDoneKey = "NUMBER_SPIN_DONE_IN_DAY";
    static constexpr std::string_view kTimeFreeSpinKey = "KEY_TIME_FREE_SPIN";
    static constexpr std::string_view kTimeOpenPanelKey = "KEY_TIME_OPEN_PANEL";
    static constexpr std::string_view kPeriodKey = "TIME_FREE_SPIN";
    static constexpr int MAX_SPIN_IN_DAY = 4;
    static constexpr int kPeriodDefault = 24;
    // Slots on the shipped wheel.
    static constexpr int kWheelSlots = 8;
    // Slots 0 and 4 are addressed by the wheel's order.
    static constexpr int kMinRows = 5;

    // Loads the table from the resources (none: an empty, unusable table).
    SpinDataManager(platform::KeyValueStore& store, const platform::Resources& resources);
    SpinDataManager(platform::KeyValueStore& store, std::string_view tableText);

    std::vector<RewardSpinData> listDataRewardSpin;

    // Builds the table from its text: a header line naming the "Number" and "Rate" columns,
    // then one slot per line. A cell that is not a whole number makes the table unusable.
    void LoadCSVDataRewardSpin(std::string_view text);
    // The wheel can spin on this table with numberGift slots: at least max(5, numberGift)
    // rows read well and a positive sum of rates over the first numberGift. Logged once when
    // it cannot.
    bool CanSpin(int numberGift) const;
    const std::string& tableError() const { return loadError; }

    // Hours of a period; a stored value of 0 or less counts as the default.
    int TIME_FREE_SPIN() const;

    void CheckCanFreeSpin();
    void SetTimeCountdownFreeSpin();
    platform::LocalTime GetCurrentNextTimeFreeSpin() const;
    int GetNumberSpinDoneInDay() const;
    void AddNumberSpinDoneInDay();
    bool CheckHaveCountSpinInDay() const { return GetNumberSpinDoneInDay() < MAX_SPIN_IN_DAY; }
    void ResetNumerSpinInDay();
    bool CheckShowSpinPanel();

    // Smallest prize to slot 0, largest to slot 4 (first ones on ties); the rest keep their
    // order except for the moved entries.
    static void ReorderSpinTable(std::vector<RewardSpinData>& table);
    // The slot of draw r (0 <= r < total of the first numberGift rates, negatives counting
    // as 0): the first whose running sum is greater than r, so a rate of 0 never wins.
    static int DrawSlot(std::span<const RewardSpinData> table, int numberGift, std::int64_t r);
    static std::int64_t TotalRate(std::span<const RewardSpinData> table, int numberGift);
    // A random draw over the first numberGift slots (slot 0 when the table cannot spin).
    int DrawRandomSlot(int numberGift);
    void SetRandomSeed(std::uint32_t seed) { random.seed(seed); }

    // "{h}h:{m}m" of the time left, the hours counted in full and kept within the period.
    static std::string CountdownText(std::chrono::seconds remaining, int periodHours);

private:
    platform::KeyValueStore& store;
    std::string loadError;
    std::mt19937 random{std::random_device{}()};
    mutable bool toldUnusable = false;
};

}  // namespace tt::economy
