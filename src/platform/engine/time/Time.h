#pragma once

#include <cstdint>

namespace tt::platform {

// Frame clock, advanced once per frame by the app loop (Scene::frame). Game time is real time
// times timeScale; unscaled values are real time. A fixed-step loop passes exactly 1/60.
// Owned by the Scene; one per process in practice.
class Time {
public:
    // Starts a frame that lasted realDelta seconds. Negative or non-finite deltas count as 0;
    // the scaled delta is capped at maximumDeltaTime (a long stall must not teleport the game),
    // the unscaled one is not.
    void advance(double realDelta);

    // Scaled seconds of the current frame.
    float deltaTime() const { return deltaTime_; }
    // Real seconds of the current frame.
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Scaled seconds since start.
    double time() const { return time_; }
    // Real seconds since start (the game's "real time since startup").
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return unscaledTime_; }
    std::uint64_t frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    // Negative or non-finite values are refused (the scale is left unchanged).
    void setTimeScale(float scale);

    // Frames per second the loop aims for; 0 or less means as fast as vsync allows.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void setMaximumDeltaTime(float seconds);

private:
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    int targetFrameRate_ = 60;
    std::uint64_t frameCount_ = 0;
};

}  // namespace tt::platform
