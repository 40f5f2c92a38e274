#pragma once

// The challenge timer: set a number of seconds and a time-out action; once per second of game
// time (so it stands still while time is frozen) it counts down and shows m:ss, and when the
// remaining time goes below zero it calls the action once.

#include <functional>
#include <string>

#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"

namespace tt::ui {

class ChallengeClock : public platform::Component {
public:
    // "{0}:{1}" above 9 seconds, else "{0}:0{1}".
    static std::string Format(int seconds);

    void SetTime(int seconds, std::function<void()> onTimeOut);
    // Replaces the remaining seconds, keeping the action.
    void SetTime(int seconds);
    void Stop() { running = false; }
    int remaining() const { return secondsLeft; }
    bool isRunning() const { return running; }

    platform::WeakRef<platform::Text> text;

protected:
    void update() override;

private:
    void show();

    std::function<void()> timeOut;
    int secondsLeft = 0;
    float accumulated = 0.0f;
    bool running = false;
};

}  // namespace tt::ui
