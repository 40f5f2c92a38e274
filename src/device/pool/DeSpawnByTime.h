#pragma once

// Sends its pooled object back to the pool `delay` seconds (game time) after each time it is
// enabled: a short-lived effect taken from the pool returns by itself. Re-enabling starts the
// wait again; a despawn by hand before it ends simply stops it.

#include "device/pool/Poolable.h"
#include "platform/engine/routine/RoutineRunner.h"
#include "platform/engine/scene/Component.h"

namespace tt::device {

class SmartPool;

class DeSpawnByTime : public platform::Component {
public:
    DeSpawnByTime(SmartPool& pool, Poolable& self, float delay)
        : delay(delay), pool(pool), self(self) {}

    float delay;

protected:
    void onEnable() override;
    void onDisable() override { running.cancel(); }

private:
    SmartPool& pool;
    Poolable& self;
    platform::RoutineHandle running;
};

}  // namespace tt::device
