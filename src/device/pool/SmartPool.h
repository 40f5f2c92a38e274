#pragma once

// The one pool service: a pool per template, made on first use. Tube views and colour units
// come from here, so a level set-up reuses the last level's objects.

#include <map>
#include <memory>
#include <string>

#include "device/pool/ObjectPool.h"
#include "sdk/game/SingletonDontDestroy.h"

namespace tt::device {

class SmartPool : public sdk::SingletonDontDestroy<SmartPool> {
public:
    SmartPool() = default;

    // The template's pool, created on first use. The template must outlive the pool service.
    ObjectPool& GetPool(const PoolTemplate& from);
    Poolable* Spawn(const PoolTemplate& from, const PoolPlacement& at = {});
    template <class T>
    T* SpawnAs(const PoolTemplate& from, const PoolPlacement& at = {}) {
        return static_cast<T*>(Spawn(from, at));
    }
    // Returns a pooled instance. One that no pool made (or one already returned) is refused
    // with an error; it is silenced all the same, and its owner destroys it.
    bool Despawn(Poolable& instance);

private:
    std::map<const PoolTemplate*, std::unique_ptr<ObjectPool>> pools;
};

}  // namespace tt::device
