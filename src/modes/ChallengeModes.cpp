/*
 * Finds a playable text for a challenge level and records the win. GetLevelText tries up to four
 * text numbers in turn and keeps the one it settled on in playedFile, or 0 when all fail, so that
 * field follows the last text read. On a win the level is marked in the mode's progress first, and
 * the callback is then handed to the victory screen.
 */
#include "modes/ChallengeModes.h"

#include <vector>

#include "economy/DataManager.h"
#include "sdk/game/GameLog.h"

namespace tt::modes {

std::string LoadChallengeLevelText(const LevelTextSource& texts, ChallengeSettings& settings,
                                   ModeChallenge mode, int n, int* file) {
    if (file) *file = 0;
    const ChallengeRange remote = settings.Range(mode);
    const ChallengeRange builtIn = ChallengeSettings::DefaultRange(mode);
    // Candidates in order of preference, without repeats. When the remote range equals the
    // built-in 100 to 300, the four shrink to at most two, the mapped number and 100, so a text
    // that fails is tested and reported once.
    std::vector<int> tries;
    for (const ChallengeRange& range : {remote, builtIn}) {
        // Inside this loop file is a candidate number and hides the pointer parameter.
        for (int file : {economy::DataManager::GetLevelChallengeCsv(n, range.start, range.end),
                         range.start}) {
            bool tried = false;
            for (int seen : tries) tried = tried || seen == file;
            if (!tried) tries.push_back(file);
        }
    }
    std::string reasons;
    for (int tried : tries) {
        std::string why;
        if (auto text = PlayableChallengeText(texts, tried, &why)) {
            if (!reasons.empty())
                sdk::GameLog::Warning(reasons + "; playing Challenge/" + std::to_string(tried) +
                                      " instead");
            if (file) *file = tried;
            return *text;
        }
        reasons += (reasons.empty() ? "" : "; ") + why;
    }
    sdk::GameLog::Error("No playable text for " + std::string(core::nameOf(mode)) +
                        " challenge level " + std::to_string(n) + ": " + reasons);
    return {};
}

ChallengeMode::ChallengeMode(play::PlayAnalytics& analytics, const LevelTextSource& texts,
                             ChallengeData& challenges, VictoryFlow& victory)
    : GameMode(analytics),
      texts(texts),
      challenges(challenges),
      victory(victory) {}

std::string ChallengeMode::GetLevelText(int n) {
    return LoadChallengeLevelText(texts, challenges.settings(), GetModeChallenge(), n, &playedFile);
}

void ChallengeMode::ShowVictory(std::function<void()> callback) {
    // Stored before the screen opens: leaving the victory screen any way keeps the win.
    progress().MarkComplete(level);
    victory.ActiveVictoryModeChallengePanel(std::move(callback));
}

}  // namespace tt::modes
