#pragma once

// The daily challenge's record: which days of which months were won, the day being played,
// the first-open date and the tutorial flag. Days won per month are that month's stars; the
// number of days won so far is the level number of the next daily level, so the puzzle does
// not depend on the date.
//
// Borrows the key-value store. Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/store/KeyValueStore.h"
#include "platform/foundation/time/WallClock.h"
#include "sdk/game/SingletonDontDestroy.h"

namespace tt::modes {

// The days of a month in the calendar (February 28 or 29); 0 for a month outside 1..12.
int DaysInMonth(int month, int year);
// 0 for Sunday .. 6 for Saturday: the weekday of the 1st of the month.
int WeekdayOfFirst(int month, int year);

struct MonthChallenge {
    int year = 0;
    int month = 0;
    std::vector<int> days;  // in the order they were won, no repeats

    int countComplete() const;
    int GetStarMonthComplete() const { return static_cast<int>(days.size()); }
    bool CheckMonthComplete() const;
    bool CheckDayComplete(int day) const;
};

struct ChallengeDataComplete {
    std::vector<MonthChallenge> monthChallenges;  // in the order months were first won
};

class DailyChallengeData : public sdk::SingletonDontDestroy<DailyChallengeData> {
public:
    static constexpr std::string_view kDataKey = "KEY_DAILY_CHALLENGE_DATA";
    // Where an unreadable record is kept, so the next win does not wipe the player's history.
    static constexpr std::string_view kUnreadableDataKey = "KEY_DAILY_CHALLENGE_DATA_UNREADABLE";
    static constexpr std::string_view kFirstOpenKey = "KEY_FIRST_OPEN_DAILY_CHALLENGE";
    static constexpr std::string_view kFinishTutKey = "KEY_FINISH_TUT_DAILY_CHALLENEGE";
    static constexpr std::string_view kStartLevelKey = "DAILY_CHALLENGE_START_LEVEL";
    static constexpr int kStartLevelDefault = 20;

    // Reads the record from the store.
    explicit DailyChallengeData(platform::KeyValueStore& store);

    ChallengeDataComplete challengeDataComplete;
    // The day being played; year <= 1 means none.
    int day = -1;
    int month = -1;
    int year = -1;

    void SetDayPlay(int d, int m, int y);
    void SetDayNowPlay();
    bool IsPlayingDailyMode() const { return year > 1; }

    // Days won so far: the level number of the next daily level.
    int dayDailyChallenge() const;
    const MonthChallenge* GetMonthChallenge(int m, int y) const;

    // Records a won day and stores the whole record. Refuses (false, nothing changes) a date
    // that does not exist.
    bool CompleteDay(int d, int m, int y);
    // CompleteDay of the day being played; nothing without one.
    bool CompleteDayPlaying();

    bool CheckDayComplete(int d, int m, int y) const;
    bool CheckDateComplete(platform::LocalTime date) const;
    bool CheckDayNowComplete() const;
    int GetStarMonthComplete(int m, int y) const;
    bool CheckMonthComplete(int m, int y) const;

    // The first opening of the daily challenge, stored at the first read. An unreadable or
    // implausible stored value reads as now (and is left as it is); one after now (the clock
    // was set back) reads as now too.
    platform::LocalTime timeFirstOpen();
    void setTimeFirstOpen(platform::LocalTime value);

    bool IsFinishTutDailyChallenege() const;
    void SetFinishTutDailyChallenege(int value);

    int DAILY_CHALLENGE_START_LEVEL() const;
    void SetDAILY_CHALLENGE_START_LEVEL(int value);

    // The stored form of a record and back. Reading drops entries that name no real date and
    // repeated days or months; none when the text is not such a record at all.
    static std::string WriteRecord(const ChallengeDataComplete& record);
    static std::optional<ChallengeDataComplete> ReadRecord(std::string_view text);

private:
    bool save();

    platform::KeyValueStore& saves;
    // False while an unreadable record could not be set aside: writing then would lose it.
    bool mayWrite = true;
};

}  // namespace tt::modes
