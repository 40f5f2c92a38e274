// The engine's composition: the services every scene runs, in the order of a frame. It lives
// above everything it puts together, so that the scene itself needs none of them.
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/routine/RoutineRunner.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/engine/ui/EventSystem.h"

namespace tt::platform {

void Scene::installSystems() {
    // Input first (the frame's touches), then the UI events, before the update; routines
    // before tweens after it.
    input_ = own(std::make_unique<Input>());
    routines_ = own(std::make_unique<RoutineRunner>(*this));
    tweens_ = own(std::make_unique<TweenManager>(*this));
    physics_ = own(std::make_unique<PhysicsWorld>());
    events_ = own(std::make_unique<EventSystem>(*this));
}

}  // namespace tt::platform
