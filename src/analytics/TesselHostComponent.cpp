/*
 * Passes scene callbacks on to the SDK runtime, locking the weak pointer for each call so that the
 * runtime stays alive until that call returns.
 */
#include "analytics/TesselHostComponent.h"

#include "platform/engine/time/Time.h"

namespace tt::analytics {

void TesselHostComponent::start() {
    // Runs even when the runtime has already gone.
    if (onFirstFrame) onFirstFrame();
}

void TesselHostComponent::update() {
    if (auto live = runtime.lock()) live->update(time().deltaTime());
}

void TesselHostComponent::onPause() {
    if (auto live = runtime.lock()) live->onPause(true);
}

void TesselHostComponent::onResume() {
    if (auto live = runtime.lock()) live->onPause(false);
}

void TesselHostComponent::onFocus(bool focused) {
    if (auto live = runtime.lock()) live->onFocus(focused);
}

void TesselHostComponent::onQuit() {
    if (auto live = runtime.lock()) live->onQuit();
}

}  // namespace tt::analytics
