/*
 * Runs the data side of the reward wheel: it loads the slot table, draws a slot by weight, and
 * keeps the spin count and the waiting times in the store. A load problem is kept in loadError and
 * does not stop construction; CanSpin turns it into a refusal, so ask it before drawing. The free
 * spin and the panel have separate start times but share the period from TIME_FREE_SPIN. Start
 * times are stored as dates and compared in local time.
 */
#include "economy/SpinDataManager.h"

#include <algorithm>

#include "platform/foundation/csv/CsvReader.h"
#include "platform/foundation/resources/Resources.h"
#include "platform/foundation/time/DateText.h"
#include "sdk/game/GameLog.h"

namespace tt::economy {

using namespace std::chrono;

SpinDataManager::SpinDataManager(platform::KeyValueStore& store,
                                 const platform::Resources& resources)
    : store(store) {
    if (auto text = resources.text(platform::ResourcePath("CSV/DataSpin"))) {
        LoadCSVDataRewardSpin(*text);
    } else {
        loadError = "no " + std::string(kTablePath);
    }
}

SpinDataManager::SpinDataManager(platform::KeyValueStore& store, std::string_view tableText)
    : store(store) {
    LoadCSVDataRewardSpin(tableText);
}

void SpinDataManager::LoadCSVDataRewardSpin(std::string_view text) {
    // A reload starts afresh: old rows and the old error go, and clearing toldUnusable lets
    // CanSpin report a problem with the new table.
    listDataRewardSpin.clear();
    loadError.clear();
    toldUnusable = false;
    const platform::CsvTable table = platform::readCsv(text, kTablePath);
    if (!table.ok()) loadError = table.error;
    if (table.rows.empty()) {
        if (loadError.empty()) loadError = "no header";
        return;
    }
    int numberColumn = -1, rateColumn = -1;
    for (std::size_t c = 0; c < table.rows[0].size(); ++c) {
        const std::string_view name = platform::trimCell(table.rows[0][c]);
        if (name == "Number") numberColumn = static_cast<int>(c);
        if (name == "Rate") rateColumn = static_cast<int>(c);
    }
    for (std::size_t i = 1; i < table.rows.size(); ++i) {
        const platform::CsvRow& row = table.rows[i];
        RewardSpinData entry;
        // Keeps the first problem found and leaves the field at its default on a bad cell. A
        // missing column (-1) or a short row is passed over without an error. The row is added
        // either way, so positions in the list still match the table.
        auto cell = [&](int column, int& into) {
            if (column < 0 || static_cast<std::size_t>(column) >= row.size()) return;
            if (auto value = platform::csvInt(row[static_cast<std::size_t>(column)])) {
                into = *value;
            } else if (loadError.empty()) {
                // The header is row 0, so the first data row is reported as row 1.
                loadError = "row " + std::to_string(i) + ": '" +
                            row[static_cast<std::size_t>(column)] + "' is not a whole number";
            }
        };
        cell(numberColumn, entry.numberCoin);
        cell(rateColumn, entry.rate);
        listDataRewardSpin.push_back(entry);
    }
}

// The checks run from load error to row count to rates, and the first reason found is the one
// logged. The log line appears once per loaded table, however often this is asked.
bool SpinDataManager::CanSpin(int numberGift) const {
    std::string why = loadError;
    const auto rows = static_cast<int>(listDataRewardSpin.size());
    if (why.empty() && (numberGift < 1 || rows < std::max(kMinRows, numberGift)))
        why = std::to_string(rows) + " rows for a wheel of " + std::to_string(numberGift) +
              " slots (at least " + std::to_string(std::max(kMinRows, numberGift)) + ")";
    if (why.empty() && TotalRate(listDataRewardSpin, numberGift) <= 0)
        why = "the rates of the wheel's slots add up to 0";
    if (why.empty()) return true;
    if (!toldUnusable) {
        toldUnusable = true;
        sdk::GameLog::Error("The spin table " + std::string(kTablePath) +
                            " cannot be used: " + why + "; the wheel stays off");
    }
    return false;
}

// A stored period of 0 or less would make each wait end at once, so the default takes its place.
int SpinDataManager::TIME_FREE_SPIN() const {
    const int hours = store.getInt(kPeriodKey, kPeriodDefault);
    return hours > 0 ? hours : kPeriodDefault;
}

// Clears the count when the period has run out or no start can be read. With a start at 08:00 and
// 4 hours, that holds from 12:00 on, 12:00 included. The start itself stays, so until
// SetTimeCountdownFreeSpin writes a new one, further calls clear the count again.
void SpinDataManager::CheckCanFreeSpin() {
    const platform::StoredDate start = platform::ReadStoredDate(store, kTimeFreeSpinKey);
    if (!start.readable() ||
        platform::ToLocal(start.value) + hours{TIME_FREE_SPIN()} <= platform::WallClock::NowLocal())
        ResetNumerSpinInDay();
}

void SpinDataManager::SetTimeCountdownFreeSpin() {
    platform::WriteStoredDate(store, kTimeFreeSpinKey, platform::WallClock::Now());
}

platform::LocalTime SpinDataManager::GetCurrentNextTimeFreeSpin() const {
    const platform::StoredDate start = platform::ReadStoredDate(store, kTimeFreeSpinKey);
    // Without a readable start the free spin is due now.
    if (!start.readable()) return platform::WallClock::NowLocal();
    return platform::ToLocal(start.value) + hours{TIME_FREE_SPIN()};
}

int SpinDataManager::GetNumberSpinDoneInDay() const {
    return store.getInt(kSpinDoneKey, 0);
}

void SpinDataManager::AddNumberSpinDoneInDay() {
    const int done = GetNumberSpinDoneInDay();
    // Stops at MAX_SPIN_IN_DAY and also brings a larger stored number back down to it.
    store.setInt(kSpinDoneKey, done < MAX_SPIN_IN_DAY ? done + 1 : MAX_SPIN_IN_DAY);
}

void SpinDataManager::ResetNumerSpinInDay() {
    store.setInt(kSpinDoneKey, 0);
}

// The first call just starts the clock and answers false, so the panel is first due one period
// later. A true answer restarts the clock, so this is no plain query: asking twice in a row gives
// true once.
bool SpinDataManager::CheckShowSpinPanel() {
    const platform::StoredDate last = platform::ReadStoredDate(store, kTimeOpenPanelKey);
    if (!last.readable()) {
        platform::WriteStoredDate(store, kTimeOpenPanelKey, platform::WallClock::Now());
        return false;
    }
    if (platform::ToLocal(last.value) + hours{TIME_FREE_SPIN()} > platform::WallClock::NowLocal())
        return false;
    platform::WriteStoredDate(store, kTimeOpenPanelKey, platform::WallClock::Now());
    return true;
}

// Puts the entry with the fewest coins in slot 0 and the one with the most in slot 4, moving whole
// entries so each rate stays with its coins. kMinRows must be at least 5 for index 4 to exist.
void SpinDataManager::ReorderSpinTable(std::vector<RewardSpinData>& table) {
    if (table.size() < static_cast<std::size_t>(kMinRows)) return;
    std::size_t smallest = 0, largest = 0;
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (table[i].numberCoin < table[smallest].numberCoin) smallest = i;
        if (table[i].numberCoin > table[largest].numberCoin) largest = i;
    }
    if (smallest != 0) {
        std::swap(table[0], table[smallest]);
        // The first swap has just moved the largest entry out of slot 0, so its index must follow.
        // Coins 50, 10, 20, 30, 40 become 10, 50, 20, 30, 40, and then 10, 40, 20, 30, 50.
        if (largest == 0) largest = smallest;
    }
    if (largest != 4) std::swap(table[4], table[largest]);
}

// Sums in 64 bits so that large rates cannot overflow, and counts a negative rate as 0. DrawSlot
// must limit slots and rates in the same way, or its ranges would not add up to this total.
std::int64_t SpinDataManager::TotalRate(std::span<const RewardSpinData> table, int numberGift) {
    std::int64_t total = 0;
    const std::size_t n = std::min(table.size(), static_cast<std::size_t>(std::max(numberGift, 0)));
    for (std::size_t i = 0; i < n; ++i) total += std::max(table[i].rate, 0);
    return total;
}

// Each slot covers as many values of r as its rate. With rates 10, 0, 30, r from 0 to 9 gives slot
// 0 and 10 to 39 gives slot 2, while slot 1 is never drawn. An r at or above the total falls
// through to slot 0.
int SpinDataManager::DrawSlot(std::span<const RewardSpinData> table, int numberGift,
                              std::int64_t r) {
    const std::size_t n = std::min(table.size(), static_cast<std::size_t>(std::max(numberGift, 0)));
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += std::max(table[i].rate, 0);
        if (sum > r) return static_cast<int>(i);
    }
    return 0;
}

int SpinDataManager::DrawRandomSlot(int numberGift) {
    const std::int64_t total = TotalRate(listDataRewardSpin, numberGift);
    // With no positive rate the distribution's upper bound would lie below its lower one, which
    // the standard library does not allow.
    if (total <= 0) return 0;
    // Both bounds are inclusive, hence total - 1.
    std::uniform_int_distribution<std::int64_t> pick(0, total - 1);
    return DrawSlot(listDataRewardSpin, numberGift, pick(random));
}

std::string SpinDataManager::CountdownText(seconds remaining, int periodHours) {
    const seconds period = hours{periodHours > 0 ? periodHours : kPeriodDefault};
    // Keeps the text between zero and one full period, even if the clock was moved and the
    // difference is negative or too long.
    const seconds left = std::clamp(remaining, seconds{0}, period);
    const auto h = duration_cast<hours>(left);
    // Seconds are cut off, not rounded: 3725 seconds, with a period of at least 2 hours, show as
    // "1h:2m", and the last 59 seconds as "0h:0m".
    const auto m = duration_cast<minutes>(left - h);
    return std::to_string(h.count()) + "h:" + std::to_string(m.count()) + "m";
}

}  // namespace tt::economy
