#pragma once

// The gift box of the gameplay screen: every few levels it slides in a while after the screen
// opens, counts down, and pays its box for a rewarded video. GiftBoxRule sits on the gameplay
// screen's node and decides, each time the screen opens, whether this level offers one.

#include <functional>
#include <random>

#include "economy/RewardTables.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/RoutineRunner.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"

namespace tt::ui {

class UIManager;

class ButtonGift : public platform::Component {
public:
    explicit ButtonGift(UIManager& ui) : ui(ui) {}
    // Builds the (hidden) button under the gameplay screen's root.
    static ButtonGift& Create(UIManager& ui, platform::Node& screenRoot);

    // Shows the box: slides in from local x = startX to 0 over 1 s and counts `time` seconds down.
    void SetData(economy::DataGiftBox giftBox, int time, std::function<void()> callback,
                 float startX);
    void OnClick();
    void Hide();

    // "mm:ss" of a count of seconds.
    static std::string FormatTime(int seconds);

    platform::NodeHandle box;
    platform::WeakRef<platform::Text> textTime;
    economy::DataGiftBox dataGiftBox;
    std::function<void()> callbackAfterCoins;
    int remaining() const { return timeLeft; }
    bool waitingForVideo() const { return videoPending; }
    // The animation last played by the count-down ("anim1" or "anim2").
    const std::string& lastAnimation() const { return animation; }

private:
    platform::Routine CountDown();
    void Play(const char* name);
    void Pay();

    UIManager& ui;
    platform::RoutineHandle countDown;
    int timeLeft = 0;
    bool videoPending = false;
    std::string animation;
    std::mt19937 random{20261230u};  // a fixed seed: the same wiggles every run
};

// On the gameplay screen's node: each opening hides the gift and, when the level offers one,
// shows it TIME_DELAY_SHOW_GIFT_BOX seconds later (dropped if the screen hides first).
class GiftBoxRule : public platform::Component {
public:
    GiftBoxRule(UIManager& ui, ButtonGift& button) : ui(ui), button(&button) {}

    // What the screen does after a box paid coins: the level label gives way to the coin
    // counter for 4 s.
    void AfterCoins();

protected:
    void onEnable() override;

private:
    UIManager& ui;
    platform::WeakRef<ButtonGift> button;
    platform::RoutineHandle pending;
};

// Puts the gift button and its rule on the gameplay screen (once).
void AttachGiftBox(UIManager& ui);

}  // namespace tt::ui
