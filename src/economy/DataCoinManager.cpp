/*
 * Stores the coin balance and drives the number the displays draw, which may lag behind it.
 * Credits and spends go through the COIN_IN_GAME setter, which writes, flushes, then retargets the
 * count-up. A claim with an effect first lists its coins in held; displayTarget leaves them out
 * until the effect calls back or Update finds the wait too long, and reveal then counts the
 * displays up.
 */
#include "economy/DataCoinManager.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "platform/foundation/log/Log.h"

namespace tt::economy {

DataCoinManager::DataCoinManager(platform::KeyValueStore& kv)
    : store(kv), displays(std::make_shared<detail::CoinDisplayList>()) {
    countUp.snapTo(COIN_IN_GAME());
}

DataCoinManager::~DataCoinManager() {
    // Cuts each display's link, so one destroyed later has no list to leave.
    for (CoinDisplay* display : displays->displays) display->registeredIn.reset();
}

int DataCoinManager::COIN_IN_GAME() const {
    return store.getInt(kCoinKey, 0);
}

void DataCoinManager::COIN_IN_GAME(int value) {
    store.setInt(kCoinKey, value);
    store.flush();
    // Coins still flying cannot be more than the balance (a spend may have used them).
    int keep = value;
    // Oldest first: with 50 and 20 held and a balance cut to 60, the entries become 50 and 10, so
    // displayTarget is 0 and not negative.
    for (auto& entry : held) {
        entry.amount = std::clamp(entry.amount, 0, std::max(keep, 0));
        keep -= entry.amount;
    }
    countUp.retarget(displayTarget());
    refreshDisplays();
}

bool DataCoinManager::acceptable(int amount, std::string_view what) {
    if (amount >= 0) return true;
    platform::log().warn("Wallet: refused {} of {} coins", what, amount);
    return false;
}

void DataCoinManager::credit(int numberCoin, EarnSourceFrom earnCoinFrom) {
    const int before = COIN_IN_GAME();
    // Compared by subtraction because the sum itself could overflow; numberCoin is not negative
    // here, as both callers check it.
    const int after = before > std::numeric_limits<int>::max() - numberCoin
                          ? std::numeric_limits<int>::max()
                          : before + numberCoin;
    // after - before is what was really added, less than numberCoin when the balance hits the
    // limit.
    if (resourceLog)
        resourceLog({std::string(nameOf(earnCoinFrom)), "coin", after - before, before, after});
    COIN_IN_GAME(after);
}

void DataCoinManager::CallCoinClaim(int numberCoin, Position3 pos, EarnSourceFrom earnCoinFrom) {
    if (!acceptable(numberCoin, "a claim") || numberCoin == 0) return;
    if (claimEffects == nullptr) {
        AddCoinCountUp(numberCoin, earnCoinFrom);
        return;
    }
    std::uint64_t id = ++nextHeldId;
    // Listed before the credit: from 100, a claim of 50 stores 150 while the target stays 100. The
    // other order would show 150 before the coins land.
    held.push_back({id, numberCoin, 0.0f});
    credit(numberCoin, earnCoinFrom);
    auto alive = life.ref();
    auto once = std::make_shared<bool>(false);
    claimEffects->PlayCoinClaim(numberCoin, pos, [this, alive, once, id] {
        // The flag belongs to the callback, so it can be read with the wallet gone; this is used
        // only after the alive check.
        if (*once || !alive.alive()) return;
        *once = true;
        reveal(id);
    });
}

void DataCoinManager::AddCoinCountUp(int numberCoin, EarnSourceFrom earnCoinFrom) {
    if (!acceptable(numberCoin, "a credit") || numberCoin == 0) return;
    credit(numberCoin, earnCoinFrom);
    countUp.countTo(displayTarget());
    refreshDisplays();
}

bool DataCoinManager::SubCoin(std::function<void()> callback, int value,
                              EarnSourceFrom earnCoinFrom) {
    if (!acceptable(value, "a price")) return false;
    if (value == 0) {
        if (callback) callback();
        return true;
    }
    int balance = COIN_IN_GAME();
    // Uses the stored balance, so coins still flying can be spent.
    if (balance < value) {
        if (openNotEnoughCoin) openNotEnoughCoin();
        return false;
    }
    if (resourceLog)
        resourceLog({std::string(nameOf(earnCoinFrom)), "coin", -value, balance, balance - value});
    COIN_IN_GAME(balance - value);
    // Runs after the write, so the callback sees the reduced balance.
    if (callback) callback();
    return true;
}

void DataCoinManager::reveal(std::uint64_t id) {
    auto it =
        std::find_if(held.begin(), held.end(), [id](const Held& entry) { return entry.id == id; });
    // The entry may already be gone, for example when the wait ran out before the effect called
    // back.
    if (it == held.end()) return;
    held.erase(it);
    countUp.countTo(displayTarget());
    refreshDisplays();
}

void DataCoinManager::Update(float unscaledSeconds) {
    std::vector<std::uint64_t> overdue;
    for (auto& entry : held) {
        entry.waited += unscaledSeconds;
        if (entry.waited >= kMaxRevealWaitSeconds) overdue.push_back(entry.id);
    }
    // reveal erases from held, so the ids are gathered first and handled outside the loop over it.
    for (auto id : overdue) reveal(id);
    if (countUp.advance(unscaledSeconds)) refreshDisplays();
}

int DataCoinManager::heldTotal() const {
    return std::accumulate(held.begin(), held.end(), 0,
                           [](int sum, const Held& entry) { return sum + entry.amount; });
}

int DataCoinManager::displayTarget() const {
    return COIN_IN_GAME() - heldTotal();
}

void DataCoinManager::RegisterCoinDisplay(CoinDisplay& display, bool flightTarget) {
    auto& list = displays->displays;
    // A display still listed by another wallet leaves that list first, since it holds a single
    // link.
    if (auto previous = display.registeredIn.lock(); previous && previous != displays)
        std::erase(previous->displays, &display);
    const bool listed = std::find(list.begin(), list.end(), &display) != list.end();
    if (flightTarget) {
        std::erase(list, &display);
        list.push_back(&display);
    } else if (!listed) {
        list.insert(list.begin(), &display);
    }
    display.registeredIn = displays;
    display.ShowCoin(countUp.shown());
}

void DataCoinManager::UnregisterCoinDisplay(CoinDisplay& display) {
    if (display.registeredIn.lock() == displays) display.unregister();
}

void DataCoinManager::refreshDisplays() {
    // A display may go away while others are drawn: walk a copy and skip the removed ones.
    auto snapshot = displays->displays;
    for (CoinDisplay* display : snapshot) {
        if (std::find(displays->displays.begin(), displays->displays.end(), display) ==
            displays->displays.end())
            continue;
        display->ShowCoin(countUp.shown());
    }
}

}  // namespace tt::economy
