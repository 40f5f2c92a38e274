#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tt::platform {

// Listener list of a widget (a button's onClick...). Copying a widget does not copy its
// listeners: a clone starts with none, so a template never calls back into the original.
template <class... Args>
class UiEvent {
public:
    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    int addListener(std::function<void(Args...)> fn) {
        if (!fn) return 0;
        listeners_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    void removeListener(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    void removeAllListeners() { listeners_.clear(); }
    std::size_t count() const { return listeners_.size(); }

    // Listeners added or removed by a listener take effect from the next invoke.
    void invoke(Args... args) const {
        const auto copy = listeners_;
        for (const auto& l : copy) l.second(args...);
    }

private:
    std::vector<std::pair<int, std::function<void(Args...)>>> listeners_;
    int lastId_ = 0;
};

}  // namespace tt::platform
