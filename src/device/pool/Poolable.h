#pragma once

// What a pooled object promises. The pool calls onTake when it hands the object out (new or
// reused) and onReturn when it takes it back; between the two the object belongs to its user.
//   onTake:   fully reset: the state of a fresh copy, placed, shown.
//   onReturn: fully silenced: stop every tween and routine, drop every callback given to it
//             (renew its OwnerToken), hide. Nothing it did may reach the next user.

#include <string>

namespace tt::device {

class ObjectPool;

struct PoolPlacement {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float rotationDegrees = 0.0f;
};

// Marks an instance as made by a pool (set by the pool, read by SmartPool::Despawn).
struct PoolIdentify {
    ObjectPool* pool = nullptr;
};

class Poolable {
public:
    virtual ~Poolable() = default;

    virtual void onTake(const PoolPlacement& at) = 0;
    virtual void onReturn() = 0;
    // False once the engine destroyed the object behind it; such an instance is skipped.
    virtual bool isAlive() const { return true; }

    const std::string& poolName() const { return name; }
    const PoolIdentify& poolIdentify() const { return identify; }
    bool inPool() const { return resting; }

private:
    friend class ObjectPool;
    std::string name;
    PoolIdentify identify;
    bool resting = false;  // in its pool's stack
};

}  // namespace tt::device
