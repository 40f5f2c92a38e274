#pragma once

// Told when a purchase is refused for want of coins; the next touch anywhere closes it.

#include "ui/Popup.h"

namespace tt::ui {

class UIManager;

class NotEnoughCoinPanel : public Popup {
public:
    static NotEnoughCoinPanel& Build(UIManager& ui, platform::Node& root);

protected:
    void onEnable() override { OpenPopup(); }
};

}  // namespace tt::ui
