/*
 * Keeps one mode's won and bought levels in memory and writes a set back when a change to it is
 * accepted. The accessors go through load, so the store is read once, at the first need, and later
 * outside changes to the keys are not seen. A failed write is logged while the set in memory keeps
 * the change.
 */
#include "modes/ChallengeProgress.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "sdk/game/GameLog.h"

namespace tt::modes {

ChallengeProgress::ChallengeProgress(platform::KeyValueStore& store, std::string_view modeName,
                                     int base, int step)
    : saves(store),
      keyComplete(std::string(kChallengeCompletePrefix) + std::string(modeName)),
      keyUnlock(std::string(kChallengeUnlockPrefix) + std::string(modeName)),
      levelBase(base),
      levelStep(step) {}

void ChallengeProgress::load() {
    if (loaded) return;
    loaded = true;
    complete = LevelSet::Parse(saves.getText(keyComplete, ""));
    unlock = LevelSet::Parse(saves.getText(keyUnlock, ""));
}

const LevelSet& ChallengeProgress::completeSet() {
    load();
    return complete;
}
const LevelSet& ChallengeProgress::unlockSet() {
    load();
    return unlock;
}

void ChallengeProgress::store(const std::string& key, const LevelSet& set) {
    if (!saves.setText(key, set.Format()))
        sdk::GameLog::Error("Challenge progress " + key + " could not be saved");
}

bool ChallengeProgress::IsComplete(int level) {
    return completeSet().contains(level);
}

bool ChallengeProgress::IsUnlocked(int level) {
    return unlockSet().contains(level);
}

void ChallengeProgress::MarkComplete(int level) {
    load();
    if (complete.Add(level, complete.smallest())) store(keyComplete, complete);
}

void ChallengeProgress::MarkUnlocked(int level) {
    load();
    if (unlock.Add(level, complete.smallest())) store(keyUnlock, unlock);
}

int ChallengeProgress::CompletedPrefix() {
    return completeSet().smallest();
}

// The smallest element stands for the whole run from level 1, the others for one level each:
// elements 5, 8 and 9 give 5 + 2 = 7. The max keeps an empty set from counting as -1.
int ChallengeProgress::CompletedCount() {
    const auto& elements = completeSet().elements();
    const int extra = std::max(0, static_cast<int>(elements.size()) - 1);
    return CompletedPrefix() + extra;
}

// Computed in 64 bits so the product cannot overflow before the clamp. Base 20 and step 5 put
// level 3 at 20 + 5 x 2 = 30.
int ChallengeProgress::RequiredCampaignLevel(int level) const {
    const std::int64_t required =
        static_cast<std::int64_t>(levelBase) +
        static_cast<std::int64_t>(levelStep) * (static_cast<std::int64_t>(level) - 1);
    return static_cast<int>(std::clamp<std::int64_t>(required, INT_MIN, INT_MAX));
}

// Loads first, or the next read would replace this set with the stored one.
void ChallengeProgress::ResetComplete(int n) {
    load();
    complete = LevelSet::Single(n);
    store(keyComplete, complete);
}

}  // namespace tt::modes
