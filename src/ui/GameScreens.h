#pragma once

// Puts the screens into a game scene: the panel manager (with the gameplay panel as the level
// controller's screen), the pause owners and the rewarded-video stand-in drawn above it all.
// The game's bootstrap calls AttachGameScreens once after it made the managers; keep the
// result alive as long as the scene.

#include <memory>

#include "ads/RewardedVideoStandIn.h"
#include "platform/engine/scene/NodeHandle.h"
#include "play/PowerUpStock.h"
#include "ui/PauseOwners.h"
#include "ui/ScreenServices.h"
#include "ui/UIManager.h"

namespace tt::platform {
class Scene;
class TextureCache;
}  // namespace tt::platform

namespace tt::ui {

// The power-up counts as the keyboard shortcuts see them: the stored inventory, spent through
// the same path as the buttons, and the get-more panel when none is left.
class InventoryStock : public play::PowerUpStock {
public:
    InventoryStock(economy::DataManager& data, UIManager& ui) : data(data), ui(ui) {}
    int Count(play::TypeBuff buff) const override;
    void Take(play::TypeBuff buff) override;
    void OnMissing(play::TypeBuff buff) override;

private:
    economy::DataManager& data;
    UIManager& ui;
};

struct GameScreens {
    GameScreens() = default;
    // Takes the screens out of the scene (their nodes go at once) and unhooks them from the
    // controller and the wallet, so the scene may outlive them.
    ~GameScreens();
    GameScreens(const GameScreens&) = delete;
    GameScreens& operator=(const GameScreens&) = delete;

    std::unique_ptr<PauseOwners> pause;
    ads::RewardedVideoStandIn* video = nullptr;
    std::unique_ptr<UIManager> ui;
    std::unique_ptr<InventoryStock> stock;  // when services.data is set
    platform::NodeHandle uiRoot, adsRoot;
};

// services.play, .data and .wallet should be set; pause and video are filled in here.
// Start-up runs on the first frame (UIManager::Start).
std::unique_ptr<GameScreens> AttachGameScreens(platform::Scene& scene,
                                               platform::TextureCache* textures,
                                               ScreenServices services, float videoSeconds = 5.0f);

}  // namespace tt::ui
