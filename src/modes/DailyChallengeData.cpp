/*
 * Holds the won days in memory as a list of months and stores the whole list as one JSON text
 * after a win. The constructor reads that text; when it cannot be read, it is copied to a second
 * key before a new record may replace it, and mayWrite blocks saving if that copy cannot be made.
 * SetDayPlay chooses the day that CompleteDayPlaying later records, so it has to come first. The
 * queries look up a month entry and treat a missing one as nothing won.
 */
#include "modes/DailyChallengeData.h"

#include <algorithm>
#include <chrono>

#include "platform/foundation/json/Json.h"
#include "platform/foundation/time/DateText.h"
#include "sdk/game/GameLog.h"

namespace tt::modes {

using namespace std::chrono;

namespace {

constexpr int kFirstPlausibleYear = 2000;

// floor rounds down, so a time before 1970 still falls on its own day instead of the next.
year_month_day dateOf(platform::LocalTime t) {
    return year_month_day{floor<days>(t)};
}

// DaysInMonth decides the last valid day: 29 February passes for 2024 and fails for 2023. Years up
// to 1 are refused because they mean that no day is being played.
bool realDate(int d, int m, int y) {
    return y > 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(m, y);
}

}  // namespace

int DaysInMonth(int m, int y) {
    if (m < 1 || m > 12) return 0;
    const year_month_day_last last{year{y} / month{static_cast<unsigned>(m)} / std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

// The month must be in 1..12, as it is not checked here. June 2025 began on a Sunday and gives 0.
int WeekdayOfFirst(int m, int y) {
    const weekday w{sys_days{year{y} / month{static_cast<unsigned>(m)} / 1}};
    return static_cast<int>(w.c_encoding());
}

int MonthChallenge::countComplete() const {
    return std::min(static_cast<int>(days.size()), DaysInMonth(month, year));
}

bool MonthChallenge::CheckMonthComplete() const {
    return static_cast<int>(days.size()) == DaysInMonth(month, year);
}

bool MonthChallenge::CheckDayComplete(int d) const {
    return std::find(days.begin(), days.end(), d) != days.end();
}

// An empty text is a fresh start, not an unreadable record. After a successful set-aside the old
// text also stays under kDataKey until the next save, so a restart before any win meets the same
// text again; comparing it with the kept copy lets that case through instead of blocking writes.
DailyChallengeData::DailyChallengeData(platform::KeyValueStore& store) : saves(store) {
    const std::string text = saves.getText(kDataKey, "");
    if (text.empty()) return;
    if (auto record = ReadRecord(text)) {
        challengeDataComplete = std::move(*record);
        return;
    }
    // Keep the player's history aside before anything could write over it.
    if (saves.has(kUnreadableDataKey) && saves.getText(kUnreadableDataKey, "") != text) {
        sdk::GameLog::Error("The daily record cannot be read and an earlier unreadable one is "
                            "already kept; the daily record is left as it is");
        // From here on, days won count in memory for the life of this object, but save returns
        // false and both stored texts stay untouched.
        mayWrite = false;
    } else if (!saves.setText(kUnreadableDataKey, text)) {
        sdk::GameLog::Error("The daily record cannot be read nor set aside; it is left as it is");
        mayWrite = false;
    } else {
        sdk::GameLog::Error("The daily record cannot be read; it is kept under " +
                            std::string(kUnreadableDataKey) + " and a new one starts");
    }
}

void DailyChallengeData::SetDayPlay(int d, int m, int y) {
    day = d;
    month = m;
    year = y;
}

void DailyChallengeData::SetDayNowPlay() {
    const year_month_day today = dateOf(platform::WallClock::NowLocal());
    SetDayPlay(static_cast<int>(static_cast<unsigned>(today.day())),
               static_cast<int>(static_cast<unsigned>(today.month())),
               static_cast<int>(today.year()));
}

// Summed in 64 bits and capped at the largest int.
int DailyChallengeData::dayDailyChallenge() const {
    long long sum = 0;
    for (const auto& m : challengeDataComplete.monthChallenges) sum += m.countComplete();
    return static_cast<int>(std::min<long long>(sum, 0x7fffffff));
}

// The pointer leads into the vector, so do not keep it across CompleteDay, which may add a month
// and move the entries.
const MonthChallenge* DailyChallengeData::GetMonthChallenge(int m, int y) const {
    for (const auto& entry : challengeDataComplete.monthChallenges)
        if (entry.month == m && entry.year == y) return &entry;
    return nullptr;
}

bool DailyChallengeData::CompleteDay(int d, int m, int y) {
    if (!realDate(d, m, y)) {
        sdk::GameLog::Error("Daily day " + std::to_string(y) + "-" + std::to_string(m) + "-" +
                            std::to_string(d) + " is not a date; not recorded");
        return false;
    }
    auto& months = challengeDataComplete.monthChallenges;
    auto found = std::find_if(months.begin(), months.end(),
                              [&](const MonthChallenge& e) { return e.month == m && e.year == y; });
    if (found == months.end()) {
        months.push_back(MonthChallenge{y, m, {}});
        // push_back may have moved the entries, so the iterator is taken again.
        found = months.end() - 1;
    }
    if (!found->CheckDayComplete(d)) found->days.push_back(d);
    // Saves even when the day was already there, which gives an earlier failed write another
    // chance. A false result from here leaves the day recorded in memory.
    return save();
}

bool DailyChallengeData::CompleteDayPlaying() {
    if (!IsPlayingDailyMode()) return false;
    return CompleteDay(day, month, year);
}

bool DailyChallengeData::save() {
    if (!mayWrite) return false;
    return saves.setText(kDataKey, WriteRecord(challengeDataComplete));
}

bool DailyChallengeData::CheckDayComplete(int d, int m, int y) const {
    const MonthChallenge* entry = GetMonthChallenge(m, y);
    return entry && entry->CheckDayComplete(d);
}

bool DailyChallengeData::CheckDateComplete(platform::LocalTime date) const {
    const year_month_day ymd = dateOf(date);
    return CheckDayComplete(static_cast<int>(static_cast<unsigned>(ymd.day())),
                            static_cast<int>(static_cast<unsigned>(ymd.month())),
                            static_cast<int>(ymd.year()));
}

bool DailyChallengeData::CheckDayNowComplete() const {
    return CheckDateComplete(platform::WallClock::NowLocal());
}

int DailyChallengeData::GetStarMonthComplete(int m, int y) const {
    const MonthChallenge* entry = GetMonthChallenge(m, y);
    return entry ? entry->GetStarMonthComplete() : 0;
}

bool DailyChallengeData::CheckMonthComplete(int m, int y) const {
    const MonthChallenge* entry = GetMonthChallenge(m, y);
    return entry && entry->CheckMonthComplete();
}

// The result is never later than now. Since now is taken before the store is read, a date stored
// by this same call can come out slightly later, and the last comparison then returns now.
platform::LocalTime DailyChallengeData::timeFirstOpen() {
    const platform::LocalTime now = platform::WallClock::NowLocal();
    const std::optional<platform::Instant> stored =
        platform::ReadStoredDateOrStoreNow(saves, kFirstOpenKey);
    if (!stored) return now;
    const platform::LocalTime local = platform::ToLocal(*stored);
    if (static_cast<int>(dateOf(local).year()) < kFirstPlausibleYear) {
        sdk::GameLog::Warning("The daily first-open date is before " +
                              std::to_string(kFirstPlausibleYear) + "; counting from now");
        return now;
    }
    return local > now ? now : local;
}

void DailyChallengeData::setTimeFirstOpen(platform::LocalTime value) {
    platform::WriteStoredDate(saves, kFirstOpenKey, platform::FromLocal(value));
}

// The key's presence is the flag; the value stored under it is not looked at.
bool DailyChallengeData::IsFinishTutDailyChallenege() const {
    return saves.has(kFinishTutKey);
}

void DailyChallengeData::SetFinishTutDailyChallenege(int value) {
    saves.setInt(kFinishTutKey, value);
}

int DailyChallengeData::DAILY_CHALLENGE_START_LEVEL() const {
    return saves.getInt(kStartLevelKey, kStartLevelDefault);
}

void DailyChallengeData::SetDAILY_CHALLENGE_START_LEVEL(int value) {
    saves.setInt(kStartLevelKey, value);
}

std::string DailyChallengeData::WriteRecord(const ChallengeDataComplete& record) {
    nlohmann::json months = nlohmann::json::array();
    for (const auto& m : record.monthChallenges)
        months.push_back({{"year", m.year}, {"month", m.month}, {"days", m.days}});
    return platform::dumpJson(nlohmann::json{{"monthChallenges", months}});
}

// Returns none when the outer shape is wrong, which makes the constructor set the text aside; bad
// entries inside a good shape are skipped one by one. An empty month list is a valid, empty
// record.
std::optional<ChallengeDataComplete> DailyChallengeData::ReadRecord(std::string_view text) {
    auto doc = platform::parseJson(text, kDataKey);
    if (!doc || !doc->is_object()) return std::nullopt;
    auto list = doc->find("monthChallenges");
    if (list == doc->end() || !list->is_array()) return std::nullopt;
    ChallengeDataComplete record;
    int dropped = 0;
    for (const auto& item : *list) {
        const auto y = platform::jsonField<int>(item, "year");
        const auto m = platform::jsonField<int>(item, "month");
        // An item that is not an object gets item.end() here, so the test below drops it.
        auto daysField = item.is_object() ? item.find("days") : item.end();
        // Day 1 exists in every month, so this checks the month and year alone.
        if (!y || !m || !realDate(1, *m, *y) || daysField == item.end() ||
            !daysField->is_array()) {
            ++dropped;
            continue;
        }
        // A month listed twice keeps one entry, the first, with the days of both.
        MonthChallenge* entry = nullptr;
        for (auto& e : record.monthChallenges)
            if (e.year == *y && e.month == *m) entry = &e;
        if (entry) {
            // Counted for the warning, though its new days are still merged below.
            ++dropped;
        } else {
            record.monthChallenges.push_back(MonthChallenge{*y, *m, {}});
            entry = &record.monthChallenges.back();
        }
        for (const auto& d : *daysField) {
            // The order matters: the type is tested before the value is read, and the range before
            // it is narrowed to int. For April, the days 3, 3, 31 and "4" keep the first 3 and
            // drop three.
            if (!d.is_number_integer() || d.get<long long>() < 1 ||
                d.get<long long>() > DaysInMonth(*m, *y) ||
                entry->CheckDayComplete(d.get<int>())) {
                ++dropped;
                continue;
            }
            entry->days.push_back(d.get<int>());
        }
    }
    // The cleaned record is in memory; the stored text changes at the next save.
    if (dropped > 0)
        sdk::GameLog::Warning("The daily record held " + std::to_string(dropped) +
                              " entries that are not dates or repeat others; they are dropped");
    return record;
}

}  // namespace tt::modes
