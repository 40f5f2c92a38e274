/*
 * Keeps one pool per template and routes instances to it: Spawn finds the pool by template,
 * Despawn by the pool pointer the instance carries.
 */
#include "device/pool/SmartPool.h"

#include "sdk/game/GameLog.h"

namespace tt::device {

ObjectPool& SmartPool::GetPool(const PoolTemplate& from) {
    // Keyed by address, so two templates with equal names get separate pools. A new key starts
    // with a null pointer, filled below.
    auto& pool = pools[&from];
    if (!pool) pool = std::make_unique<ObjectPool>(from);
    return *pool;
}

Poolable* SmartPool::Spawn(const PoolTemplate& from, const PoolPlacement& at) {
    return GetPool(from).Spawn(at);
}

bool SmartPool::Despawn(Poolable& instance) {
    ObjectPool* pool = instance.poolIdentify().pool;
    if (pool == nullptr) {
        sdk::GameLog::Error(instance.poolName() + " is not exist pool. It will be destroyed");
        instance.onReturn();
        return false;
    }
    if (instance.inPool()) {
        sdk::GameLog::Error(instance.poolName() + " is already in its pool");
        return false;
    }
    return pool->Despawn(instance);
}

}  // namespace tt::device
