#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace tt::platform {

// What a routine waits for between two steps.
struct WaitSeconds {
    float seconds;  // game time (scaled)
};
struct WaitRealSeconds {
    float seconds;  // real time (unscaled)
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition;  // checked once per frame
};

// A routine is a C++20 coroutine returning Routine:
//
//   Routine Popup::closeLater() {
//       co_await WaitRealSeconds{0.3f};
//       node().setActive(false);
//   }
//   scene().routines().start(node(), closeLater());
//
// It runs at once up to its first co_await, then the RoutineRunner resumes it once per frame
// (after the updates) when its wait is over. Dropping it destroys the coroutine frame, so
// locals are cleaned up even when it never finishes. Lambdas with captures must not be
// coroutines (the captures die with the lambda): use member functions or free functions taking
// their arguments by value.
class Routine {
public:
    struct promise_type {
        enum class Wait { None, Seconds, RealSeconds, Frame, Until };
        Wait wait = Wait::None;
        float seconds = 0.0f;
        std::function<bool()> until;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // No exceptions cross the frame loop: a throwing routine ends the program loudly.
        void unhandled_exception() noexcept { std::terminate(); }

        std::suspend_always await_transform(WaitSeconds w) {
            set(Wait::Seconds, w.seconds);
            return {};
        }
        std::suspend_always await_transform(WaitRealSeconds w) {
            set(Wait::RealSeconds, w.seconds);
            return {};
        }
        std::suspend_always await_transform(NextFrame) {
            set(Wait::Frame, 0.0f);
            return {};
        }
        std::suspend_always await_transform(WaitUntil w) {
            set(Wait::Until, 0.0f);
            until = std::move(w.condition);
            return {};
        }

    private:
        void set(Wait w, float s) {
            wait = w;
            seconds = s;
            until = nullptr;
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    // Runs to the next co_await (or the end).
    void resume() {
        if (handle_ && !handle_.done()) handle_.resume();
    }
    promise_type& promise() const { return handle_.promise(); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

}  // namespace tt::platform
