#pragma once

// The claim overlay: the layer above the screens on which reward effects play, with its own
// coin display, the target of every coin flight. It is the wallet's and the inventory's claim
// effects; the effects are views only: the wallet and the inventory credited before they play.

#include <functional>
#include <string>

#include "economy/ClaimEffects.h"
#include "economy/CoinDisplay.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace tt::economy {
class DataCoinManager;
}

namespace tt::ui {

class UIManager;
class ShowClaimCoinPanel;

// A coin display: the balance, refreshed by the wallet on every change of it.
class ButtonCoin : public platform::Component, public economy::CoinDisplay {
public:
    explicit ButtonCoin(economy::DataCoinManager* wallet, bool flightTarget = true)
        : flightTarget(flightTarget), wallet(wallet) {}
    // Builds the display (a coin and the balance on a dark pill) under node. A screen's own
    // balance is no flight target: the claim overlay's display stays where coins fly.
    static ButtonCoin& Build(UIManager& ui, platform::Node& node, bool flightTarget = true);

    void UpdateAmountOfCoin();
    void ShowCoin(int value) override;

    platform::WeakRef<platform::Text> numberCoin;
    const bool flightTarget;

protected:
    void onEnable() override;

private:
    economy::DataCoinManager* wallet;
};

// One coin of a burst: pops out to its place in the burst, then flies to the coin display.
class CoinClaim : public platform::Component {
public:
    platform::WeakRef<platform::Image> icon;
    // Where the flight ends (world), asked when the coin leaves the burst.
    std::function<platform::Vec3()> target;
    // Reduced motion: the coin fades in at its place in the burst and out again, not flying.
    bool fadeOnly = false;

protected:
    void onEnable() override;

private:
    bool started = false;
};

// The coin burst of one coin claim: "+amount" rises while the coins come out one by one.
class ClaimCoinEffect : public platform::Component {
public:
    static constexpr float kLifeSeconds = 10.0f;

    platform::NodeHandle coinChild[10];
    float timeSmooth = 0.2f;
    int coinCache = 0;
    platform::WeakRef<platform::Text> textNumber;
    economy::EarnSourceFrom earnCoinFrom = economy::EarnSourceFrom::InGameplay;
    std::function<void()> onCoinsArrived;
    std::function<void()> onDone;

    void SetNumberCoinClaim(int number, economy::EarnSourceFrom from);

protected:
    void start() override;
};

// The power-up badge: the power-up's icon and "+amount", growing and then shrinking away.
class ClaimBuffEffect : public platform::Component {
public:
    platform::NodeHandle iconRedo, iconHint, iconDrain, iconAddTube;
    platform::WeakRef<platform::Text> textNumberBuff;

    void SetData(economy::TypeBuff typebuff, int numberBuff, economy::EarnSourceFrom from);

protected:
    void start() override;
};

class ShowClaimCoinPanel : public platform::Component, public economy::ClaimEffects {
public:
    explicit ShowClaimCoinPanel(UIManager& ui) : ui(ui) {}
    static ShowClaimCoinPanel& Build(UIManager& ui, platform::Node& root);

    // Shows or hides the coin display; showing it also makes the overlay opaque.
    void SetActiveButtonCoin(bool active);
    void ShowAlpha();
    void HideAlpha();
    float alpha() const;
    bool coinShown() const;
    int effectsPlaying() const { return liveCoinEffects; }

    void PlayBuffClaim(economy::TypeBuff type, int amount, economy::Position3 posStart) override;
    void PlayCoinClaim(int amount, economy::Position3 pos,
                       std::function<void()> onCoinsArrived) override;

    platform::NodeHandle buttonCoin;
    platform::WeakRef<platform::CanvasGroup> canvasGroup;

protected:
    // The wallet and the inventory outlive the screens: they stop asking for effects.
    void onDestroy() override;

private:
    void showPanel();
    platform::Vec3 flightTarget() const;

    UIManager& ui;
    int liveCoinEffects = 0;
};

}  // namespace tt::ui
