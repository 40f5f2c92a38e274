#pragma once

// Game-wide notifications. Signal<> carries nothing, Signal<int> an int, and so on.
// A SignalSubscription removes its one listener when disposed, replaced or destroyed, so a
// screen that is gone can never be called.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tt::sdk {

namespace detail {
template <class... Args>
struct SignalState {
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<std::function<void(Args...)>> listener;
    };
    std::vector<Entry> listeners;
    std::uint64_t nextId = 0;
};
}  // namespace detail

template <class... Args>
class Signal;

template <class... Args>
class SignalSubscription {
public:
    SignalSubscription() = default;
    SignalSubscription(const SignalSubscription&) = delete;
    SignalSubscription& operator=(const SignalSubscription&) = delete;
    SignalSubscription(SignalSubscription&& other) noexcept
        : state(std::move(other.state)), id(std::exchange(other.id, 0)) {}
    SignalSubscription& operator=(SignalSubscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            state = std::move(other.state);
            id = std::exchange(other.id, 0);
        }
        return *this;
    }
    ~SignalSubscription() { Dispose(); }

    // Removes the listener, once; later calls do nothing.
    void Dispose();
    bool active() const { return id != 0 && !state.expired(); }

private:
    friend class Signal<Args...>;
    using State = detail::SignalState<Args...>;
    SignalSubscription(std::weak_ptr<State> owner, std::uint64_t listenerId)
        : state(std::move(owner)), id(listenerId) {}

    std::weak_ptr<State> state;
    std::uint64_t id = 0;
};

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() : state(std::make_shared<State>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Disposes `previous` (if given), adds listener and returns its subscription.
    [[nodiscard]] SignalSubscription<Args...>
    Subscribe(Listener listener, SignalSubscription<Args...>* previous = nullptr) {
        if (previous != nullptr) previous->Dispose();
        if (!listener) return {};
        std::uint64_t id = ++state->nextId;
        state->listeners.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return SignalSubscription<Args...>(state, id);
    }

    // Calls every listener. A listener removed by an earlier one during this call is skipped;
    // one added during this call waits for the next Invoke.
    void Invoke(Args... values) {
        auto snapshot = state->listeners;
        for (auto& entry : snapshot) {
            if (!contains(entry.id)) continue;
            (*entry.listener)(values...);
        }
    }

    std::size_t listenerCount() const { return state->listeners.size(); }
    // Drops every listener (for tests and for the holder of game-wide signals).
    void Clear() { state->listeners.clear(); }

private:
    using State = detail::SignalState<Args...>;

    bool contains(std::uint64_t id) const {
        for (const auto& entry : state->listeners)
            if (entry.id == id) return true;
        return false;
    }

    std::shared_ptr<State> state;
};

template <class... Args>
void SignalSubscription<Args...>::Dispose() {
    if (id == 0) return;
    if (auto owner = state.lock()) {
        std::erase_if(owner->listeners, [this](const auto& entry) { return entry.id == id; });
    }
    id = 0;
    state.reset();
}

}  // namespace tt::sdk
