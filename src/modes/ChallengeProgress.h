#pragma once

// Progress in one challenge mode: the levels won and the levels bought, each a LevelSet under
// "CHALLENGE_COMPLETE_<MODE>" and "CHALLENGE_UNLOCK_<MODE>", read at first need. A level is
// offered for coins once the campaign passes base + step x (level - 1).

#include <string>
#include <string_view>

#include "modes/LevelSet.h"
#include "platform/foundation/store/KeyValueStore.h"

namespace tt::modes {

inline constexpr std::string_view kChallengeCompletePrefix = "CHALLENGE_COMPLETE_";
inline constexpr std::string_view kChallengeUnlockPrefix = "CHALLENGE_UNLOCK_";

class ChallengeProgress {
public:
    // modeName is "NORMAL" or "HARD".
    ChallengeProgress(platform::KeyValueStore& store, std::string_view modeName, int base,
                      int step);

    const std::string& completeKey() const { return keyComplete; }
    const std::string& unlockKey() const { return keyUnlock; }
    int base() const { return levelBase; }
    int step() const { return levelStep; }

    bool IsComplete(int level);
    bool IsUnlocked(int level);
    // Both test against the complete set: a level inside the completed run is never added.
    void MarkComplete(int level);
    void MarkUnlocked(int level);
    // All levels up to this one are complete (0 for none).
    int CompletedPrefix();
    int CompletedCount();
    // base + step x (level - 1), clamped to the int range.
    int RequiredCampaignLevel(int level) const;
    // A debug action: the complete set becomes [n].
    void ResetComplete(int n);

    const LevelSet& completeSet();
    const LevelSet& unlockSet();

private:
    void load();
    void store(const std::string& key, const LevelSet& set);

    platform::KeyValueStore& saves;
    std::string keyComplete, keyUnlock;
    int levelBase, levelStep;
    bool loaded = false;
    LevelSet complete, unlock;
};

}  // namespace tt::modes
