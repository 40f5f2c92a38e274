/*
 * Compares the screen size with the last seen one each frame and passes a changed size to the
 * listeners.
 */
#include "device/screen/WindowResizeChecker.h"

#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"

namespace tt::device {

platform::Vec2 WindowResizeChecker::current() const {
    const auto& screen = node().scene()->screen();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

void WindowResizeChecker::start() {
    seen = current();
}

void WindowResizeChecker::update() {
    const platform::Vec2 now = current();
    if (now.x == seen.x && now.y == seen.y) return;
    // Stored before the calls, so a listener asking windowSize() gets the new size.
    seen = now;
    for (const auto& listener : listeners) listener(now);
}

}  // namespace tt::device
