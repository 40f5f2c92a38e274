/*
 * Counts whole seconds down from a set time by adding up frame times, shows the rest and calls the
 * time-out action when it runs out.
 */
#include "ui/ChallengeClock.h"

#include <cmath>

#include "platform/engine/time/Time.h"

namespace tt::ui {

std::string ChallengeClock::Format(int seconds) {
    if (seconds < 0) seconds = 0;
    const int m = seconds / 60;
    const int s = seconds % 60;
    return std::to_string(m) + (s > 9 ? ":" : ":0") + std::to_string(s);
}

void ChallengeClock::SetTime(int seconds, std::function<void()> onTimeOut) {
    timeOut = std::move(onTimeOut);
    SetTime(seconds);
}

void ChallengeClock::SetTime(int seconds) {
    secondsLeft = seconds;
    accumulated = 0.0f;
    running = true;
    show();
}

void ChallengeClock::update() {
    if (!running) return;
    const float dt = time().deltaTime();
    if (!std::isfinite(dt) || dt <= 0) return;
    accumulated += dt;
    // The tolerance accepts a second that float sums leave just short. A long frame of 2.5 takes
    // two steps and keeps 0.5.
    while (running && accumulated + 1e-4f >= 1.0f) {
        accumulated -= 1.0f;
        --secondsLeft;
        // Set to 3, the clock shows 2, 1 and 0, then times out on the fourth second.
        if (secondsLeft < 0) {
            // Cleared before the action, so a SetTime(seconds) made inside it restarts the clock.
            running = false;
            if (timeOut) timeOut();
            return;
        }
        show();
    }
}

void ChallengeClock::show() {
    if (platform::Text* t = text.get()) t->setText(Format(secondsLeft));
}

}  // namespace tt::ui
