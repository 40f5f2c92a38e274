#pragma once

// Calls fire() once from its own thread when the time it was armed for comes, so a loop that
// sleeps while nothing happens (a minimised window) wakes up for it. Arming again replaces
// the previous time; disarm() or destruction cancels it. fire() must be safe from any thread.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace tt::platform {

class WakeTimer {
public:
    using Clock = std::chrono::steady_clock;

    explicit WakeTimer(std::function<void()> fire);
    ~WakeTimer();
    WakeTimer(const WakeTimer&) = delete;
    WakeTimer& operator=(const WakeTimer&) = delete;

    void armAt(Clock::time_point when);
    void armIn(Clock::duration delay) { armAt(Clock::now() + delay); }
    void disarm();
    bool armed() const;

private:
    void run();

    std::function<void()> fire;
    mutable std::mutex lock;
    std::condition_variable changed;
    std::optional<Clock::time_point> due;
    bool stopping = false;
    std::thread worker;
};

}  // namespace tt::platform
