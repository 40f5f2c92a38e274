#pragma once

// The coin wallet. The balance lives in the store under "COIN_IN_GAME" and is written once per
// credit or spend, at that moment; the count-up the player sees animates only the displayed
// number. One instance, made by the app at start-up; tests make fresh ones. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "economy/ClaimEffects.h"
#include "economy/CoinCountUp.h"
#include "economy/CoinDisplay.h"
#include "economy/EconomyTypes.h"
#include "economy/ResourceLog.h"
#include "platform/foundation/store/KeyValueStore.h"
#include "sdk/game/OwnerToken.h"
#include "sdk/game/SingletonDontDestroy.h"

namespace tt::economy {

class DataCoinManager : public sdk::SingletonDontDestroy<DataCoinManager> {
public:
    static constexpr std::string_view kCoinKey = "COIN_IN_GAME";
    // A claim effect that never reports its coins' arrival stops holding the display back
    // after this long (the effect itself is gone after 10 s).
    static constexpr float kMaxRevealWaitSeconds = 12.0f;

    explicit DataCoinManager(platform::KeyValueStore& store);
    ~DataCoinManager();
    DataCoinManager(const DataCoinManager&) = delete;
    DataCoinManager& operator=(const DataCoinManager&) = delete;

    // The balance. A write stores it, flushes the store and refreshes every display.
    int COIN_IN_GAME() const;
    void COIN_IN_GAME(int value);
    int GetCurrentCoin() const { return COIN_IN_GAME(); }

    // Amounts: a negative one is refused (logged, nothing changes); 0 changes and logs nothing;
    // a balance stops at the int32 limits instead of wrapping.

    // The grant of every coin reward: credits at once (one write, logged), then plays the coin
    // burst; the displays count up when its coins arrive. The burst itself never credits.
    void CallCoinClaim(int numberCoin, Position3 pos, EarnSourceFrom earnCoinFrom);
    // Credits at once and counts the displays up right away.
    void AddCoinCountUp(int numberCoin, EarnSourceFrom earnCoinFrom);
    // Spends `value` if the balance suffices, then runs callback; otherwise opens the
    // not-enough-coin panel, spends and logs nothing, and returns false. A price of 0 runs the
    // callback (a free item); a negative price is refused without the callback or the panel.
    bool SubCoin(std::function<void()> callback, int value, EarnSourceFrom earnCoinFrom);

    // Coin displays: register on every enable, one entry per display; removed when destroyed.
    // A flight target moves to the end of the list, where flying coins go; a screen's own
    // balance joins at the front once and keeps its place, so it never takes the flights.
    void RegisterCoinDisplay(CoinDisplay& display, bool flightTarget = true);
    void UnregisterCoinDisplay(CoinDisplay& display);
    const std::vector<CoinDisplay*>& listButtonCoin() const { return displays->displays; }

    // The number the displays show, and the one the running count-up heads for.
    int displayedCoin() const { return countUp.shown(); }
    int coinCache() const { return countUp.target(); }
    bool countingUp() const { return countUp.running(); }
    // Per frame, in unscaled time: advances the count-up and the wait for claim effects.
    void Update(float unscaledSeconds);

    void setResourceLog(ResourceLog sink) { resourceLog = std::move(sink); }
    void setClaimEffects(ClaimEffects* effects) { claimEffects = effects; }
    void setNotEnoughCoinHandler(std::function<void()> open) {
        openNotEnoughCoin = std::move(open);
    }

private:
    struct Held {
        std::uint64_t id;
        int amount;
        float waited;
    };
    // False (logged) for a negative amount.
    static bool acceptable(int amount, std::string_view what);
    void credit(int numberCoin, EarnSourceFrom earnCoinFrom);
    void reveal(std::uint64_t id);
    int heldTotal() const;
    int displayTarget() const;
    void refreshDisplays();

    platform::KeyValueStore& store;
    std::shared_ptr<detail::CoinDisplayList> displays;
    CoinCountUp countUp;
    std::vector<Held> held;  // coins credited but not yet shown: their effect is still flying
    std::uint64_t nextHeldId = 0;
    ResourceLog resourceLog;
    ClaimEffects* claimEffects = nullptr;
    std::function<void()> openNotEnoughCoin;
    sdk::OwnerToken life;  // effects' callbacks check it: the wallet may be gone when they fire
};

}  // namespace tt::economy
