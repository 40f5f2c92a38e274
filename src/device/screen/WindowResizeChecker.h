#pragma once

// Watches the screen size and tells its listeners when it changed, so screens that lay their
// contents out in code (the level editor's palette and tubes) can do it again.

#include <functional>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Math.h"

namespace tt::device {

class WindowResizeChecker : public platform::Component {
public:
    // Called with the new size (pixels) on every frame whose size differs from the last seen.
    void AddListener(std::function<void(platform::Vec2)> listener) {
        listeners.push_back(std::move(listener));
    }
    platform::Vec2 windowSize() const { return seen; }

protected:
    void start() override;
    void update() override;

private:
    platform::Vec2 current() const;
    platform::Vec2 seen{};
    std::vector<std::function<void(platform::Vec2)>> listeners;
};

}  // namespace tt::device
