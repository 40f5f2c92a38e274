/*
 * Hands out copies of one template and takes them back for reuse. Spawn pops the latest returned
 * copy that is still alive, or has the template make one when the stack runs out; Despawn pushes
 * it back. The owned list holds the copies, so the stack needs only bare pointers.
 */
#include "device/pool/ObjectPool.h"

#include <algorithm>

#include "sdk/game/GameLog.h"

namespace tt::device {
namespace {

// Pads the number to two digits: 3 gives name_03 and 12 gives name_12.
std::string copyName(const std::string& base, int counter) {
    return base + (counter <= 9 ? "_0" : "_") + std::to_string(counter);
}

}  // namespace

ObjectPool::ObjectPool(const PoolTemplate& from) : source(from), container(from.name() + "_pool") {
    stack.reserve(kInitialCapacity);
}

Poolable* ObjectPool::Spawn(const PoolPlacement& at) {
    Poolable* instance = nullptr;
    while (!stack.empty() && instance == nullptr) {
        Poolable* top = stack.back();
        stack.pop_back();
        if (top->isAlive()) {
            instance = top;
        } else {
            // Destroyed while resting: forget it and try the next one.
            std::erase_if(owned, [top](const auto& copy) { return copy.get() == top; });
        }
    }
    if (instance == nullptr) {
        auto copy = source.create();
        if (!copy) {
            sdk::GameLog::Error(source.name() + " has no template to copy; nothing spawned");
            return nullptr;
        }
        copy->name = copyName(source.name(), created);
        // Never lowered, so a dropped copy's number is not used again.
        ++created;
        copy->identify.pool = this;
        instance = copy.get();
        owned.push_back(std::move(copy));
    }
    instance->resting = false;
    instance->onTake(at);
    return instance;
}

bool ObjectPool::Despawn(Poolable& instance) {
    if (instance.identify.pool != this || instance.resting) return false;
    instance.onReturn();
    instance.resting = true;
    stack.push_back(&instance);
    return true;
}

}  // namespace tt::device
