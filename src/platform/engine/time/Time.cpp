/*
 * Derives a scaled and an unscaled clock from one real delta per frame.
 */
#include "platform/engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace tt::platform {

void Time::advance(double realDelta) {
    if (!std::isfinite(realDelta) || realDelta < 0.0) realDelta = 0.0;
    ++frameCount_;
    unscaledDeltaTime_ = static_cast<float>(realDelta);
    unscaledTime_ += realDelta;
    // The cap comes before the scale: with the default cap, a 0.5 s frame at scale 2 adds about
    // 0.667 s of game time.
    const double scaled = std::min(realDelta, static_cast<double>(maximumDeltaTime_)) * timeScale_;
    deltaTime_ = static_cast<float>(scaled);
    time_ += scaled;
}

void Time::setTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) return;
    timeScale_ = scale;
}

void Time::setMaximumDeltaTime(float seconds) {
    if (std::isfinite(seconds) && seconds > 0.0f) maximumDeltaTime_ = seconds;
}

}  // namespace tt::platform
