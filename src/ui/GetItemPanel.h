#pragma once

// "Get more" of one power-up: a free video or a purchase with coins, each granting the
// offered amount through the claim effect, then the caller's success callback.

#include <array>
#include <functional>
#include <string_view>

#include "economy/EconomyTypes.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/NodeHandle.h"
#include "play/TypeBuff.h"
#include "sdk/game/Signal.h"
#include "ui/Popup.h"

namespace tt::ui {

class UIManager;

class GetItemPanel : public Popup {
public:
    static constexpr std::string_view kAdsGetItemTopKey = "ADS_GET_ITEM_TOP";

    explicit GetItemPanel(UIManager& ui) : ui(ui) {}
    static GetItemPanel& Build(UIManager& ui, platform::Node& root);

    // Sets the power-up and callback, then shows the panel (or refreshes it when shown).
    void Open(play::TypeBuff type, std::function<void()> callbackSuccess);
    void PressAds();
    void PressBuyByCoin();
    void PressClose();
    // The offer for a power-up: how many, from the settings.
    int offeredAmount(play::TypeBuff type) const;
    // True when the video button holds the upper place.
    bool videoOnTop() const;

    platform::NodeHandle buttonX, buttonAds, buttonBuyByCoin;
    platform::WeakRef<platform::Text> textNumberItem, textDescription, textCoinToBuy, textNameBoard;
    std::array<platform::NodeHandle, 4> icons;
    play::TypeBuff typeCurrentBuff = play::TypeBuff::Undo;
    int numberCurrentBuff = 0;
    std::function<void()> callbackSuccess;
    platform::Vec2 posTop{0, -150}, posBottom{0, -262};

protected:
    void onEnable() override;
    void onDisable() override { languageChanged.Dispose(); }

private:
    void Refresh();
    void Grant(economy::EarnSourceFrom source);

    UIManager& ui;
    sdk::SignalSubscription<> languageChanged;
};

}  // namespace tt::ui
