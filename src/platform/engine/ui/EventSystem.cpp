#include "platform/engine/ui/EventSystem.h"

#include "platform/engine/scene/Scene.h"

namespace tt::platform {

EventSystem::EventSystem(Scene& scene) : scene_(scene) {}

void EventSystem::process() {}

Graphic* EventSystem::raycastUi(Vec2) const { return nullptr; }
Collider2D* EventSystem::raycastWorld(Vec2) const { return nullptr; }
bool EventSystem::isPointerOverUi(int) const { return false; }
Vec2 EventSystem::screenToWorld(Vec2 screen) const { return screen; }

} // namespace tt::platform
