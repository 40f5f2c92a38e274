// Start-up wiring of the victory flow and its reward screens: the modes' victory entries
// reach the screens, and the claim overlay plays the wallet's and the inventory's effects.
#include "ads/AdHooks.h"
#include "app/timbertubes/GameWiring.h"
#include "economy/DataCoinManager.h"
#include "economy/DataManager.h"
#include "localisation/LocalizeManager.h"
#include "modes/ModeTable.h"
#include "modes/VictoryFlow.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/time/Time.h"
#include "platform/foundation/store/KeyValueStore.h"
#include "ui/ShowClaimCoinPanel.h"
#include "ui/UIManager.h"

namespace tt::app {
namespace {

// The victory entries as the screens play them.
class ScreenVictoryFlow : public modes::VictoryFlow {
public:
    ScreenVictoryFlow(ui::UIManager& ui, platform::KeyValueStore& store) : ui(ui), store(store) {}

    void ActiveVictoryPanel(int, std::function<void()> close) override {
        // The campaign's interstitial comes here, or at Next (SHOW_INTER_CLICK_NEXT).
        const bool atVictory = store.getInt("SHOW_INTER_CLICK_NEXT", 1) == 0;
        ui.ActiveVictoryPanel(withInterstitial(atVictory, std::move(close)));
    }
    void ActiveVictoryDailyChallengePanel(std::function<void()> close) override {
        ui.ActiveVictoryDailyChallengePanel(withInterstitial(true, std::move(close)));
    }
    void ActiveVictoryModeChallengePanel(std::function<void()> close) override {
        ui.ActiveVictoryModeChallengePanel(withInterstitial(true, std::move(close)));
    }

private:
    std::function<void()> withInterstitial(bool request, std::function<void()> close) {
        ads::InterstitialAds* ads = ui.services().interstitial;
        if (!request || !ads) return close;
        return [ads, close = std::move(close)] { ads->ShowInterstitial("victory", close); };
    }

    ui::UIManager& ui;
    platform::KeyValueStore& store;
};

// The wallet's count-up runs on real time, every frame, whichever screen shows.
class WalletClock : public platform::Component {
public:
    explicit WalletClock(economy::DataCoinManager& wallet) : wallet(wallet) {}

protected:
    void update() override { wallet.Update(time().unscaledDeltaTime()); }

private:
    economy::DataCoinManager& wallet;
};

}  // namespace

void WireVictory(GameWiring& wiring) {
    wiring.services.Provide(&wiring.localize);
    modes::ModeTable& table = wiring.table;
    wiring.services.clearLevel = [&table] { table.GetCurrentMode().ClearLevel(); };
    modes::VictoryFlowRelay* relay = wiring.victory;
    platform::KeyValueStore& store = wiring.store;
    economy::DataCoinManager& wallet = wiring.wallet;
    economy::DataManager& data = wiring.data;
    auto* kept = &wiring;
    wiring.onScreens.push_back([relay, &store, &wallet, &data, kept](ui::UIManager& ui) {
        if (relay) relay->SetTarget(&kept->Keep<ScreenVictoryFlow>(ui, store));
        if (ui::ShowClaimCoinPanel* overlay = ui.ShowClaimCoinPanelUI()) {
            wallet.setClaimEffects(overlay);
            data.setClaimEffects(overlay);
        }
        ui.root().addComponent<WalletClock>(wallet);
    });
}

}  // namespace tt::app
