/*
 * Draws the prize slot first and then turns the wheel to show it, so the motion does not decide
 * the result. Setup must come before ActionRotate, which refuses to spin without a table.
 * ActionRotate hands RotateCallBack a closure; lateUpdate moves the wheel each frame and runs that
 * closure at the stop, where the coins are claimed. Slot, label and table row share one index
 * throughout.
 */
#include "ui/WheelOfLuck.h"

#include <cmath>

#include "economy/DataCoinManager.h"
#include "economy/SpinDataManager.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/time/Time.h"
#include "ui/UiText.h"

namespace tt::ui {

using namespace platform;

void RewardSpin::SetNumberReward(int n) {
    if (Text* t = text.get()) {
        t->setText(std::to_string(n));
        ApplyFont(*t);
    }
}

void WheelOfLuck::LayOutSlots() {
    angleOfOneGift = numberGift > 0 ? 360.0f / static_cast<float>(numberGift) : 360.0f;
    Node* slots = parrentDataReward.get();
    if (!slots) return;
    for (std::size_t i = 0; i < slots->childCount(); ++i)
        slots->child(i)->setLocalRotation(-static_cast<float>(i) * angleOfOneGift);
}

float WheelOfLuck::angle() const {
    return node().localRotation();
}

// Angles are in degrees. With 8 slots, 5 turns, a start of 90 and slot 3, the travel is 1800 + 135
// - 90 = 1845, so the wheel ends at 1935, or 135 past whole turns. Label 3 lies at -135, which
// brings it upright.
void WheelOfLuck::RotateCallBack(int indexGift, std::function<void()> callback) {
    angleOfOneGift = numberGift > 0 ? 360.0f / static_cast<float>(numberGift) : 360.0f;
    indexGiftWant = indexGift;
    eventFuture = std::move(callback);
    float a0 = std::fmod(node().localRotation(), 360.0f);
    // fmod keeps the sign, so a wheel standing at -30 starts from 330.
    if (a0 < 0.0f) a0 += 360.0f;
    startAngle = a0;
    angleWant = static_cast<float>(numberRotateCircle) * 360.0f +
                static_cast<float>(indexGift) * angleOfOneGift - a0;
    currentTime = 0.0f;
    node().setLocalRotation(a0);
    isSpinning = true;
}

void WheelOfLuck::lateUpdate() {
    if (!isSpinning) return;
    const float dt = time().unscaledDeltaTime();
    currentTime += std::isfinite(dt) && dt > 0.0f ? dt : 0.0f;
    const float share = timeRotate > 0.0f ? currentTime / timeRotate : 1.0f;
    if (share >= 1.0f) {
        // The exact end, so slot k always stops under the pointer.
        node().setLocalRotation(static_cast<float>(numberRotateCircle) * 360.0f +
                                static_cast<float>(indexGiftWant) * angleOfOneGift);
        isSpinning = false;
        // The callback is moved out and isSpinning cleared before it runs, so it may start another
        // spin without overwriting the function being executed.
        if (auto done = std::move(eventFuture)) done();
        return;
    }
    node().setLocalRotation(startAngle + angleWant * curve.evaluate(share));
}

void DataRewardSpin::Setup(economy::SpinDataManager* spinData, economy::DataCoinManager* coins) {
    spin = spinData;
    wallet = coins;
    if (spin) economy::SpinDataManager::ReorderSpinTable(spin->listDataRewardSpin);
    rewardSpins.clear();
    Node* labels = parrentListReward.get();
    if (!labels) return;
    for (std::size_t i = 0; i < labels->childCount(); ++i) {
        RewardSpin* label = labels->child(i)->getComponentInChildren<RewardSpin>(true);
        // A child without a RewardSpin still adds a null entry, which keeps label i level with
        // table row i.
        rewardSpins.push_back(label);
        if (label && spin && i < spin->listDataRewardSpin.size())
            label->SetNumberReward(spin->listDataRewardSpin[i].numberCoin);
    }
}

bool DataRewardSpin::ActionRotate(std::function<void()> callBack) {
    WheelOfLuck* wheel = wheelOfLuck.get();
    if (!wheel || !spin || wheel->spinning() || !spin->CanSpin(wheel->numberGift)) return false;
    if (callBack) callBackCurrent = std::move(callBack);
    indexGift = spin->DrawRandomSlot(wheel->numberGift);
    WeakRef<DataRewardSpin> self(this);
    wheel->RotateCallBack(indexGift, [self] {
        DataRewardSpin* p = self.get();
        if (!p || !p->spin) return;
        const int coins = p->spin->listDataRewardSpin[static_cast<std::size_t>(p->indexGift)].numberCoin;
        Vec3 at = p->node().worldPosition();
        if (static_cast<std::size_t>(p->indexGift) < p->rewardSpins.size() &&
            p->rewardSpins[static_cast<std::size_t>(p->indexGift)])
            at = p->rewardSpins[static_cast<std::size_t>(p->indexGift)]->node().worldPosition();
        if (p->wallet)
            p->wallet->CallCoinClaim(coins, {at.x, at.y, at.z}, economy::EarnSourceFrom::SpinReward);
        // Runs a copy, so the stored callback stays for a later spin that passes none, even if
        // this one replaces it.
        if (auto after = p->callBackCurrent) after();
    });
    return true;
}

}  // namespace tt::ui
