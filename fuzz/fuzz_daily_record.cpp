// The stored daily record: any text either reads as a record or is refused; a record read
// holds only real dates without repeats, counts no more days than its months have, and
// writes out as text that reads back as the same record.

#include <cstdint>
#include <set>
#include <string_view>
#include <utility>

#include "FuzzCheck.h"
#include "modes/DailyChallengeData.h"
#include "platform/foundation/log/Log.h"
#include "platform/foundation/store/MemoryStore.h"
#include "sdk/game/GameLog.h"

namespace {

using tt::fuzz::require;
using tt::modes::DailyChallengeData;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tt::platform::setLogLevel(spdlog::level::off);
    tt::sdk::GameLog::SetSink([](tt::sdk::GameLog::Level, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto record = DailyChallengeData::ReadRecord(text);
    if (!record) {
        // Refused text is kept aside by the manager, never lost.
        tt::platform::MemoryStore store;
        store.setText(DailyChallengeData::kDataKey, text);
        {
            DailyChallengeData daily(store);
            require(daily.dayDailyChallenge() == 0);
            daily.CompleteDay(1, 1, 2024);
        }
        if (!text.empty())
            require(store.getText(DailyChallengeData::kUnreadableDataKey) == std::string(text));
        return 0;
    }
    std::set<std::pair<int, int>> months;
    for (const auto& m : record->monthChallenges) {
        require(m.month >= 1 && m.month <= 12 && m.year > 1);
        require(months.emplace(m.year, m.month).second);
        std::set<int> days(m.days.begin(), m.days.end());
        require(days.size() == m.days.size());
        for (int d : m.days) require(d >= 1 && d <= tt::modes::DaysInMonth(m.month, m.year));
        require(m.countComplete() <= tt::modes::DaysInMonth(m.month, m.year));
    }
    const std::string once = DailyChallengeData::WriteRecord(*record);
    const auto again = DailyChallengeData::ReadRecord(once);
    require(again.has_value());
    require(DailyChallengeData::WriteRecord(*again) == once);
    return 0;
}
