#pragma once

// What the screens talk to, wired once by the app (tests wire their own). Everything is
// borrowed and must outlive the panels; a missing piece makes the matching button do nothing.

#include <functional>

namespace tt::economy {
class DataManager;
class DataCoinManager;
}  // namespace tt::economy
namespace tt::play {
class GamePlayManager;
}
namespace tt::platform {
class KeyValueStore;
}
namespace tt::ads {
class RewardedVideo;
}
namespace tt::device {
class AudioManager;
}

namespace tt::ui {

class PauseOwners;

// The game mode of the level in play, by its Mode value.
inline constexpr int kModeCampaign = 0;
inline constexpr int kModeDailyChallenege = 1;
inline constexpr int kModeChallenegeNormal = 2;
inline constexpr int kModeChallenegeHard = 3;

struct ScreenServices {
    platform::KeyValueStore* store = nullptr;
    economy::DataManager* data = nullptr;
    economy::DataCoinManager* wallet = nullptr;
    play::GamePlayManager* play = nullptr;
    ads::RewardedVideo* video = nullptr;
    PauseOwners* pause = nullptr;
    device::AudioManager* audio = nullptr;  // the player's switches and the click sound

    std::function<int()> currentMode;   // Mode value; campaign when unset
    std::function<int()> currentLevel;  // level number of the current mode
    std::function<int()> levelUnlock;   // highest playable campaign level ("LEVEL_UNLOCK")
    std::function<void(int level)> playCampaignLevel;
    std::function<void()> skipLevel;
    std::function<void()> restartLevel;  // default: the controller's Restart
    std::function<void()> openChallengeModeScreen;

    int mode() const { return currentMode ? currentMode() : kModeCampaign; }
    bool challenge() const {
        return mode() == kModeChallenegeNormal || mode() == kModeChallenegeHard;
    }
    int level() const { return currentLevel ? currentLevel() : 1; }
};

}  // namespace tt::ui
