/*
 * Each enable replaces the pending wait, and inPool is checked at its end, before the object is
 * returned.
 */
#include "device/pool/DeSpawnByTime.h"

#include "device/pool/SmartPool.h"
#include "platform/engine/scene/Scene.h"

namespace tt::device {

void DeSpawnByTime::onEnable() {
    running.cancel();
    running = scene()->routines().delay(*this, delay, [this] {
        if (!self.inPool()) pool.Despawn(self);
    });
}

}  // namespace tt::device
