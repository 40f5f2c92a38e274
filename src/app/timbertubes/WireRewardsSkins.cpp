// Start-up wiring of the reward tables, skins and themes.
#include "app/timbertubes/GameWiring.h"
#include "economy/AppOpenPauseFlag.h"
#include "economy/DataManager.h"
#include "economy/Skin_Theme_Data.h"
#include "platform/foundation/net/Reachability.h"
#include "play/view/GameSession.h"
#include "ui/ButtonGift.h"
#include "ui/UIManager.h"

namespace tt::app {

void WireRewardsSkins(GameWiring& wiring) {
    ui::ScreenServices& services = wiring.services;
    auto& catalogue =
        wiring.Keep<economy::Skin_Theme_Data>(wiring.store, wiring.data, wiring.resources);
    services.Provide<economy::Skin_Theme_Data>(&catalogue);

    economy::ProgressionHooks hooks;
    hooks.resources = &wiring.resources;
    hooks.networkReachable = [network = services.network] {
        return network == nullptr || network->IsReachable();
    };
    hooks.openRatePanel = [] {
        if (ui::UIManager* panels = ui::UIManager::Instance()) panels->SetActiveRatePanel();
    };
    // Looked up at the tap: the ads wiring may provide the flag after this step.
    hooks.markPauseByStoreLink = [&services] {
        if (auto* flag = services.Find<economy::AppOpenPauseFlag>()) flag->MarkPauseByMediation();
    };
    hooks.links = services.links;
    wiring.data.SetProgressionHooks(std::move(hooks));

    // The board wears the skin in use from the next level on, and the theme in use at once.
    play::GameBoard& board = wiring.session.board();
    board.SetSkinSource([&catalogue] { return catalogue.GetCurrentSkinEquip(); });
    board.SetThemeSource(catalogue.GetCurrentThemeSelected(),
                         [&catalogue](int id) { return catalogue.LoadThemeGamePlayByID(id); });

    // The gift box of the gameplay screen.
    wiring.onScreens.push_back([](ui::UIManager& panels) { ui::AttachGiftBox(panels); });
}

}  // namespace tt::app
