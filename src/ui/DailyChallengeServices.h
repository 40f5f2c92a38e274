#pragma once

// What the daily challenge and lucky spin screens (and the home screen's buttons for them)
// find in ScreenServices: the daily record, the spin data and the way to start today's or a
// chosen day's level. Provided by the game's wiring; a screen copes when it is absent.

#include <functional>

namespace tt::modes {
class DailyChallengeData;
}
namespace tt::economy {
class SpinDataManager;
}
namespace tt::platform {
class Resources;
}

namespace tt::ui {

class UIManager;

struct DailyChallengeServices {
    modes::DailyChallengeData* data = nullptr;
    economy::SpinDataManager* spin = nullptr;
    const platform::Resources* resources = nullptr;  // the cups' art
    // PlayDailyChallenge of the mode table: the level dayDailyChallenge for the day being
    // played (set first). False when the level could not be set up.
    std::function<bool()> playDailyChallenge;
};

// What the home screen's daily button does: below LEVEL_UNLOCK_DAILY_CHALLENGE the notice
// "unlock_level_x"; before the daily tutorial is done, or with today already won, the calendar
// (no day in play); otherwise today's level straight away. False when nothing opened.
bool PressDailyButton(UIManager& ui);

// False while the daily victory screen is a placeholder.
bool DailyVictoryScreenBuilt(UIManager& ui);
// The daily win without its victory screen: the win effect, then the calendar with the star
// flight; close runs once the calendar shows.
void OpenDailyVictory(UIManager& ui, std::function<void()> close);

}  // namespace tt::ui
