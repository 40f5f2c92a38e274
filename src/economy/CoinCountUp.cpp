/*
 * Moves a shown integer in a straight line from one value to another. countTo and retarget set the
 * ends and the time, advance steps it, and each finish goes through snapTo, which lands on the
 * exact target.
 */
#include "economy/CoinCountUp.h"

#include <cmath>

namespace tt::economy {

void CoinCountUp::snapTo(int value) {
    shownValue = from = to = value;
    elapsed = 0.0f;
    isRunning = false;
}

void CoinCountUp::countTo(int value, float seconds) {
    if (seconds <= 0.0f || value == shownValue) {
        snapTo(value);
        return;
    }
    from = shownValue;
    to = value;
    elapsed = 0.0f;
    duration = seconds;
    isRunning = true;
}

void CoinCountUp::retarget(int value) {
    if (!isRunning) {
        snapTo(value);
        return;
    }
    // Restart from what is shown, over the time that was left.
    float left = duration - elapsed;
    // Shown 40 with 0.6 s left and a new end of 10 counts 40 to 10 in 0.6 s.
    countTo(value, left);
}

bool CoinCountUp::advance(float unscaledSeconds) {
    if (!isRunning) return false;
    int before = shownValue;
    // A negative step counts as zero, so time never runs back.
    elapsed += unscaledSeconds > 0.0f ? unscaledSeconds : 0.0f;
    if (elapsed >= duration) {
        snapTo(to);
    } else {
        double t = static_cast<double>(elapsed) / static_cast<double>(duration);
        shownValue = static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * t));
    }
    return shownValue != before;
}

}  // namespace tt::economy
