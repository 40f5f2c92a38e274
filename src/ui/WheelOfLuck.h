#pragma once

// The lucky wheel's motion and prize: WheelOfLuck turns the wheel so a chosen slot stops
// under the fixed pointer at the top; DataRewardSpin draws the slot from the spin table,
// turns the wheel onto it and pays its coins.

#include <functional>
#include <vector>

#include "economy/SpinDataManager.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/tween/AnimationCurve.h"

namespace tt::economy {
class DataCoinManager;
}

namespace tt::ui {

// The amount shown on one slot.
class RewardSpin : public platform::Component {
public:
    platform::WeakRef<platform::Text> text;
    void SetNumberReward(int n);
};

class WheelOfLuck : public platform::Component {
public:
    int numberGift = economy::SpinDataManager::kWheelSlots;
    float timeRotate = 4.0f;  // seconds
    int numberRotateCircle = 5;
    // Elapsed share of the spin to travelled share: fast at first, easing to a stop.
    platform::AnimationCurve curve{{{0.0f, 0.0f, 0.0f, 3.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}};
    platform::NodeHandle parrentDataReward;  // one child per slot
    float angleOfOneGift = 45.0f;
    int indexGiftWant = 0;
    float angleWant = 0.0f;  // this spin's travel
    float currentTime = 0.0f;
    std::function<void()> eventFuture;

    // Turns onto slot indexGift from wherever the wheel stands; callback runs when it stops.
    void RotateCallBack(int indexGift, std::function<void()> callback);
    bool spinning() const { return isSpinning; }
    // Turns slot label i to −i slots (label 0 under the pointer, the others clockwise).
    void LayOutSlots();
    float angle() const;

protected:
    void start() override { LayOutSlots(); }
    void lateUpdate() override;

private:
    bool isSpinning = false;
    float startAngle = 0.0f;
};

class DataRewardSpin : public platform::Component {
public:
    platform::WeakRef<WheelOfLuck> wheelOfLuck;
    platform::NodeHandle parrentListReward;
    std::vector<RewardSpin*> rewardSpins;
    std::function<void()> callBackCurrent;
    int indexGift = 0;

    // Puts the smallest prize first and the largest fifth (in the shared table), collects the
    // labels and writes each slot's amount on its label.
    void Setup(economy::SpinDataManager* spin, economy::DataCoinManager* wallet);
    // Draws a slot, turns the wheel, pays the slot's coins, then runs the callback (none:
    // the previous one). False, doing nothing, when the table cannot be used or it is turning.
    bool ActionRotate(std::function<void()> callBack);

private:
    economy::SpinDataManager* spin = nullptr;
    economy::DataCoinManager* wallet = nullptr;
};

}  // namespace tt::ui
