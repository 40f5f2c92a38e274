#pragma once

// What the screens talk to, wired once by the app (tests wire their own). Everything is
// borrowed and must outlive the panels; a missing piece makes the matching button do nothing.

#include <functional>
#include <map>
#include <typeindex>

#include "core/GameTypes.h"

namespace tt::economy {
class DataManager;
class DataCoinManager;
}  // namespace tt::economy
namespace tt::play {
class GamePlayManager;
}
namespace tt::platform {
class KeyValueStore;
class Resources;
class LinkOpener;
class Reachability;
}  // namespace tt::platform
namespace tt::ads {
class BannerAds;
class InterstitialAds;
class RewardedVideo;
}  // namespace tt::ads
namespace tt::device {
class AudioManager;
}

namespace tt::ui {

class PauseOwners;

struct ScreenServices {
    platform::KeyValueStore* store = nullptr;
    economy::DataManager* data = nullptr;
    economy::DataCoinManager* wallet = nullptr;
    play::GamePlayManager* play = nullptr;
    ads::RewardedVideo* video = nullptr;
    PauseOwners* pause = nullptr;
    device::AudioManager* audio = nullptr;  // the player's switches and the click sound
    ads::InterstitialAds* interstitial = nullptr;
    ads::BannerAds* banner = nullptr;
    platform::Reachability* network = nullptr;
    platform::LinkOpener* links = nullptr;
    const platform::Resources* resources = nullptr;  // shipped pictures read by path

    std::function<core::Mode()> currentMode;  // campaign when unset
    std::function<int()> currentLevel;        // level number of the current mode
    std::function<int()> levelUnlock;         // highest playable campaign level ("LEVEL_UNLOCK")
    std::function<void(int level)> playCampaignLevel;
    std::function<void()> skipLevel;
    std::function<void()> restartLevel;  // default: the controller's Restart
    std::function<void()> openChallengeModeScreen;
    std::function<void()> clearLevel;  // the current mode leaves its level (for home)
    // At the first frame: back into a level left in progress (true when a level is on the
    // board), then `resumed` once the gameplay screen is shown.
    std::function<bool()> resumeLevel;
    std::function<void()> resumed;

    // A feature's own services, found by type: its Wire function provides them, its screens
    // find them (null when not provided), so no feature edits this struct for its own.
    template <class T>
    void Provide(T* service) {
        slots[std::type_index(typeid(T))] = service;
    }
    template <class T>
    T* Find() const {
        auto it = slots.find(std::type_index(typeid(T)));
        return it == slots.end() ? nullptr : static_cast<T*>(it->second);
    }
    std::map<std::type_index, void*> slots;

    core::Mode mode() const { return currentMode ? currentMode() : core::Mode::Campaign; }
    bool challenge() const {
        return mode() == core::Mode::ChallenegeNormal || mode() == core::Mode::ChallenegeHard;
    }
    int level() const { return currentLevel ? currentLevel() : 1; }
};

}  // namespace tt::ui
