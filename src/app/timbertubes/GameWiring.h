#pragma once

// What the game's start-up hands each feature so it can wire its own services: every manager
// made so far, the screen services before the screens copy them, and a list of steps to run
// once the screens exist. Each feature has one Wire function in a file of its own; the
// bootstrap calls them in a fixed order and knows nothing else of them.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ui/ScreenServices.h"

namespace tt::platform {
class Application;
class KeyValueStore;
class Resources;
}  // namespace tt::platform
namespace tt::play {
class GameSession;
class PlayAnalytics;
}  // namespace tt::play
namespace tt::modes {
class LevelUnlock;
class ModeTable;
class ResourceLevelTexts;
class VictoryFlowRelay;
}  // namespace tt::modes
namespace tt::economy {
class DataCoinManager;
class DataManager;
}  // namespace tt::economy
namespace tt::device {
class AudioManager;
}
namespace tt::localisation {
class LocalizeManager;
}
namespace tt::ui {
class UIManager;
}
namespace tt::app {
class GameServices;
}

namespace tt::app {

struct GameWiring {
    platform::Application& app;
    platform::KeyValueStore& store;
    const platform::Resources& resources;
    play::GameSession& session;
    play::PlayAnalytics& analytics;
    modes::LevelUnlock& unlock;
    modes::ResourceLevelTexts& texts;
    modes::ModeTable& table;
    economy::DataManager& data;
    economy::DataCoinManager& wallet;
    device::AudioManager& audio;
    localisation::LocalizeManager& localize;
    ui::ScreenServices& services;  // copied into the panel manager right after the Wire calls

    // Run once the screens exist, in order.
    std::vector<std::function<void(ui::UIManager&)>> onScreens;

    // Makes an object that lives until the run ends (after the screens are gone).
    template <class T, class... Args>
    T& Keep(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *object;
        kept.push_back(std::move(object));
        return ref;
    }
    std::vector<std::shared_ptr<void>> kept;

    // Run when the game quits, in order, before the store is flushed and the run's objects go.
    std::vector<std::function<void()>> onQuit;

    // The victory entries the modes call (pointed at the screens by WireVictory).
    modes::VictoryFlowRelay* victory = nullptr;

    // The studio services (analytics, tracking); set before the Wire calls.
    GameServices* studio = nullptr;
};

void WireHome(GameWiring& wiring);          // WireHome.cpp
void WireVictory(GameWiring& wiring);       // WireVictory.cpp
void WireRewardsSkins(GameWiring& wiring);  // WireRewardsSkins.cpp
void WireDailySpin(GameWiring& wiring);     // WireDailySpin.cpp
void WireChallenges(GameWiring& wiring);    // WireChallenges.cpp
void WireDevice(GameWiring& wiring);        // WireDevice.cpp
void WireBeyond(GameWiring& wiring);        // WireBeyond.cpp
void WireAds(GameWiring& wiring);           // WireAds.cpp

}  // namespace tt::app
