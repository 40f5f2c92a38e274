#include "platform/engine/tween/TweenManager.h"

namespace tt::platform {

namespace detail {
struct TweenCore {};
} // namespace detail

TweenManager::TweenManager(Scene& scene) : scene_(scene) {}
TweenManager::~TweenManager() = default;
void TweenManager::tick(const Time&) {}
void TweenManager::killAll() { tweens_.clear(); }

} // namespace tt::platform
