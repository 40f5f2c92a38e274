// The bodies of daily and spin (their command line is in DailySpinCommands.cpp): they read the
// game's own modes and tables, which link the engine, so they run in tubes-engine.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "app/tubes/Commands.h"
#include "app/tubes/EngineCommands.h"
#include "economy/SpinDataManager.h"
#include "modes/CampaignMode.h"
#include "modes/DailyChallengeData.h"
#include "modes/LevelTextSource.h"
#include "platform/foundation/json/Json.h"
#include "platform/foundation/resources/Resources.h"
#include "platform/foundation/store/DataDir.h"
#include "platform/foundation/store/MemoryStore.h"
#include "platform/foundation/store/SqliteStore.h"
#include "platform/foundation/time/WallClock.h"

namespace tt::tubes {

// Copies the daily challenge's two stored keys into a memory store and lets DailyChallengeData
// work on that copy, so whatever it writes while answering lands in memory and not in the player's
// save.
void runDaily(const DailyOptions& options) {
    std::optional<std::filesystem::path> dir = platform::dataDirPath(options.dataDir);
    if (!dir) throw Failure{"no save folder: give --data-dir or set TIMBERTUBES_DATA_DIR"};
    // The saves are only read: the record is looked at in a copy.
    platform::MemoryStore copy;
    // Without a store file the copy stays empty, and the report shows what DailyChallengeData
    // makes of a store with no record.
    const std::filesystem::path file = *dir / platform::kStoreFileName;
    if (std::filesystem::exists(file)) {
        std::string why;
        std::unique_ptr<platform::SqliteStore> store = platform::SqliteStore::open(file, &why);
        if (!store) throw Failure{why};
        for (std::string_view key :
             {modes::DailyChallengeData::kDataKey, modes::DailyChallengeData::kStartLevelKey}) {
            // A key missing from the save stays missing in the copy, so DailyChallengeData applies
            // its own handling of an absent record.
            if (!store->has(key)) continue;
            // The start level is stored as an integer and the other key as text, so each is copied
            // with the matching accessor.
            if (key == modes::DailyChallengeData::kStartLevelKey)
                copy.setInt(key, store->getInt(key, modes::DailyChallengeData::kStartLevelDefault));
            else
                copy.setText(key, store->getText(key));
        }
    }
    modes::DailyChallengeData daily(copy);
    const int n = daily.dayDailyChallenge();
    // Added as long long because a large stored count could overflow int. With n = 3 and a start
    // level of 20 the campaign level is 23; with n = 2147483647 the sum 2147483667 is clamped to
    // 2147483647, and sums below 1 become 1.
    const long long sum = static_cast<long long>(n) + daily.DAILY_CHALLENGE_START_LEVEL();
    const int campaign = static_cast<int>(std::clamp<long long>(sum, 1, 0x7fffffff));
    const platform::Resources resources = platform::Resources::locate();
    modes::ResourceLevelTexts texts(resources);
    using namespace std::chrono;
    // Flooring local time to days gives the calendar date the player sees, which may differ from
    // the UTC date.
    const year_month_day today{floor<days>(platform::WallClock::NowLocal())};
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02u-%02u", static_cast<int>(today.year()),
                  static_cast<unsigned>(today.month()), static_cast<unsigned>(today.day()));
    nlohmann::json out{{"dayDailyChallenge", n},
                       {"campaignLevel", campaign},
                       {"levelText", modes::CampaignMode::LoadCampaignLevelText(campaign, texts)},
                       {"today", date},
                       {"todayComplete", daily.CheckDayNowComplete()}};
    std::cout << platform::dumpJson(out) << '\n';
}

void runSpin(const SpinOptions& options) {
    // The lower bound also keeps the share division below from dividing by zero.
    if (options.draws < 1 || options.draws > 100'000'000)
        throw BadInput{"--draws must be 1 to 100000000"};
    platform::MemoryStore store;
    economy::SpinDataManager spin(store, platform::Resources::locate());
    const int slots = economy::SpinDataManager::kWheelSlots;
    // Checked before the table is reordered or drawn from, so an unusable table ends with its own
    // error and no partial report.
    if (!spin.CanSpin(slots)) throw Failure{"the spin table cannot be used: " + spin.tableError()};
    // The order the wheel shows.
    economy::SpinDataManager::ReorderSpinTable(spin.listDataRewardSpin);
    // Seeded once before the loop, since seeding for each draw would restart the sequence. The
    // reordering above must also come first: the drawn index, the row read for the report and the
    // printed slot number all refer to that order.
    spin.SetRandomSeed(options.seed);
    std::vector<long long> wins(static_cast<std::size_t>(slots), 0);
    for (long long i = 0; i < options.draws; ++i) ++wins[static_cast<std::size_t>(spin.DrawRandomSlot(slots))];
    // The expected share is the row's rate over this total, with a negative rate counted as 0. A
    // rate of 25 in a total of 100 expects 0.25, to be compared with a measured share such as 2600
    // wins in 10000 draws, 0.26.
    const auto total = static_cast<double>(economy::SpinDataManager::TotalRate(spin.listDataRewardSpin, slots));
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < slots; ++i) {
        const economy::RewardSpinData& row = spin.listDataRewardSpin[static_cast<std::size_t>(i)];
        list.push_back({{"slot", i},
                        {"numberCoin", row.numberCoin},
                        {"rate", row.rate},
                        {"wins", wins[static_cast<std::size_t>(i)]},
                        {"share", static_cast<double>(wins[static_cast<std::size_t>(i)]) /
                                      static_cast<double>(options.draws)},
                        {"expected", std::max(row.rate, 0) / total}});
    }
    std::cout << platform::dumpJson(
                     nlohmann::json{{"draws", options.draws}, {"seed", options.seed}, {"slots", list}})
              << '\n';
}

}  // namespace tt::tubes
