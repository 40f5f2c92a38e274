/*
 * Plays daily levels from the campaign's texts, shifted by a stored start level, and records the
 * day being played on victory.
 */
#include "modes/DailyChallengeMode.h"

#include <algorithm>

#include "modes/CampaignMode.h"

namespace tt::modes {

DailyChallengeMode::DailyChallengeMode(play::PlayAnalytics& analytics, DailyChallengeData& data,
                                       const LevelTextSource& texts, DailyHooks hooks)
    : GameMode(analytics), data(data), texts(texts), hooks(std::move(hooks)) {}

// With the default start of 20, n = 3 gives campaign level 23. The sum is 64-bit, and the clamp
// keeps it at 1 or above.
int DailyChallengeMode::CampaignNumberFor(int n) const {
    const long long sum =
        static_cast<long long>(n) + static_cast<long long>(data.DAILY_CHALLENGE_START_LEVEL());
    return static_cast<int>(std::clamp<long long>(sum, 1, 0x7fffffff));
}

std::string DailyChallengeMode::GetLevelText(int n) {
    return CampaignMode::LoadCampaignLevelText(CampaignNumberFor(n), texts);
}

void DailyChallengeMode::ShowVictory(std::function<void()> callback) {
    if (hooks.activeVictory) {
        hooks.activeVictory(std::move(callback));
    } else if (callback) {
        // Without a victory hook the callback runs at once.
        callback();
    }
    data.CompleteDayPlaying();
}

}  // namespace tt::modes
