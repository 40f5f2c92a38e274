/*
 * One worker thread sleeps on a condition variable until the due time. armAt, disarm and the
 * destructor change the shared state under the lock, then wake the worker to look at it again.
 */
#include "platform/foundation/time/WakeTimer.h"

namespace tt::platform {

WakeTimer::WakeTimer(std::function<void()> fire) : fire(std::move(fire)) {
    worker = std::thread([this] { run(); });
}

WakeTimer::~WakeTimer() {
    {
        std::lock_guard guard(lock);
        stopping = true;
    }
    changed.notify_all();
    worker.join();
}

void WakeTimer::armAt(Clock::time_point when) {
    {
        std::lock_guard guard(lock);
        due = when;
    }
    changed.notify_all();
}

void WakeTimer::disarm() {
    {
        std::lock_guard guard(lock);
        due.reset();
    }
    changed.notify_all();
}

bool WakeTimer::armed() const {
    std::lock_guard guard(lock);
    return due.has_value();
}

void WakeTimer::run() {
    std::unique_lock guard(lock);
    while (!stopping) {
        if (!due) {
            changed.wait(guard);
            continue;
        }
        const Clock::time_point when = *due;
        // A wake before the time, spurious or real, goes back to read the state afresh.
        if (changed.wait_until(guard, when) == std::cv_status::no_timeout) continue;
        // Still the same time after the wait: it has come.
        if (stopping || !due || *due != when) continue;
        // Cleared first and called without the lock, so fire() can arm the timer again without a
        // deadlock or losing the new time.
        due.reset();
        guard.unlock();
        fire();
        guard.lock();
    }
}

}  // namespace tt::platform
