#pragma once

// One registration point per feature: each registers its own panels' builders with the panel
// manager, in a file of its own, so that adding a screen touches no other feature's files.

namespace tt::ui {

class UIManager;

void RegisterHomePanels(UIManager& ui);          // HomeScreens.cpp
void RegisterVictoryPanels(UIManager& ui);       // VictoryScreens.cpp
void RegisterRewardsSkinsPanels(UIManager& ui);  // RewardsSkinsScreens.cpp
void RegisterDailySpinPanels(UIManager& ui);     // DailySpinScreens.cpp
void RegisterChallengePanels(UIManager& ui);     // ChallengeScreens.cpp
void RegisterDevicePanels(UIManager& ui);        // DeviceScreens.cpp

}  // namespace tt::ui
