#include "ui/GameScreens.h"

#include "economy/DataCoinManager.h"
#include "economy/DataManager.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "play/GamePlayManager.h"
#include "ui/GameplayPanel.h"
#include "ui/UiText.h"

namespace tt::ui {

using namespace platform;

int InventoryStock::Count(play::TypeBuff buff) const {
    return data.GetNumberBuff(buff);
}

void InventoryStock::Take(play::TypeBuff buff) {
    data.UseBuff(buff);
    if (GameplayPanel* panel = ui.GameplayPanelUI()) panel->UpdateResource();
}

void InventoryStock::OnMissing(play::TypeBuff buff) {
    ui.ActiveGetItemPanel(buff, [this] {
        if (GameplayPanel* panel = ui.GameplayPanelUI()) panel->UpdateResource();
    });
}

// This body runs before the members are destroyed, so the panel manager is still there while its
// nodes go. Panels keep a reference to it and use it in onDisable.
GameScreens::~GameScreens() {
    if (ui) {
        if (play::GamePlayManager* play = ui->services().play) play->SetScreen(nullptr);
        if (economy::DataCoinManager* wallet = ui->services().wallet)
            wallet->setNotEnoughCoinHandler({});
    }
    // The struct keeps no scene pointer, so the scene is read from a root that still exists,
    // before that root is destroyed. With both roots gone there is nothing to flush.
    Scene* scene = nullptr;
    for (NodeHandle* handle : {&uiRoot, &adsRoot}) {
        if (Node* n = handle->get()) {
            scene = n->scene();
            n->destroy();
        }
    }
    if (scene) scene->flushDestroyed();
}

std::unique_ptr<GameScreens> AttachGameScreens(Scene& scene, TextureCache* textures,
                                               ScreenServices services, float videoSeconds) {
    auto screens = std::make_unique<GameScreens>();
    play::GamePlayManager* play = services.play;
    Time* clock = &scene.time();
    screens->pause = std::make_unique<PauseOwners>(
        [play](bool on) {
            if (play) play->SetPaused(on);
        },
        [clock](float scale) { clock->setTimeScale(scale); });
    services.pause = screens->pause.get();

    Node& adsRoot = scene.createNode("Ads");
    adsRoot.addComponent<Canvas>().setSortingOrder(100);
    screens->video = &ads::RewardedVideoStandIn::Create(scene, adsRoot, textures, videoSeconds);
    screens->video->caption = [](int seconds) {
        return LocalizeFormat("video_reward_in", seconds);
    };
    screens->video->applyFont = [](Text& text) { ApplyFont(text); };
    // The game's ads bring their own rewarded videos; the stand-in serves screens without them.
    if (services.video == nullptr) services.video = screens->video;
    if (!services.restartLevel && play) services.restartLevel = [play] { play->Restart(); };

    // services is moved from here on; later steps read it back through ui->services().
    screens->ui = std::make_unique<UIManager>(scene, textures, std::move(services));
    UIManager* ui = screens->ui.get();
    screens->uiRoot = ui->root().handle();
    screens->adsRoot = adsRoot.handle();
    if (play) play->SetScreen(ui->GameplayPanelUI());
    if (economy::DataCoinManager* wallet = ui->services().wallet) {
        // The handler holds a plain pointer to the panel manager, which is why the destructor
        // clears it.
        wallet->setNotEnoughCoinHandler([ui] { ui->ActiveNotEnoughCoinPanel(); });
    }
    if (economy::DataManager* data = ui->services().data)
        screens->stock = std::make_unique<InventoryStock>(*data, *ui);
    return screens;
}

}  // namespace tt::ui
