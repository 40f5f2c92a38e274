/*
 * Tracks owners in two sets and pushes the pause flag and time scale derived from them.
 */
#include "ui/PauseOwners.h"

namespace tt::ui {

void PauseOwners::Hold(const void* owner, bool freezeTime) {
    pausers.insert(owner);
    if (freezeTime) freezers.insert(owner);
    Apply();
}

void PauseOwners::Release(const void* owner) {
    // Both erases run; an unknown owner pushes nothing.
    if (pausers.erase(owner) + freezers.erase(owner) == 0) return;
    Apply();
}

void PauseOwners::Apply() const {
    if (setPaused) setPaused(paused());
    if (setTimeScale) setTimeScale(frozen() ? 0.0f : 1.0f);
}

}  // namespace tt::ui
