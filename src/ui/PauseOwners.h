#pragma once

// Who holds play paused, and who holds time frozen. Several overlays pause play at once (the
// power-up tutorial, a time-freezing popup, the pause screen); play resumes only when the
// last of them lets go, so closing one no longer resumes play under another.

#include <functional>
#include <set>

namespace tt::ui {

class PauseOwners {
public:
    // paused: the level controller's flag; timeScale: the engine's time scale (0 or 1).
    PauseOwners(std::function<void(bool)> setPaused, std::function<void(float)> setTimeScale)
        : setPaused(std::move(setPaused)), setTimeScale(std::move(setTimeScale)) {}

    // Holding twice with one owner counts once; letting go of what is not held does nothing.
    void Hold(const void* owner, bool freezeTime);
    void Release(const void* owner);
    bool paused() const { return !pausers.empty(); }
    bool frozen() const { return !freezers.empty(); }
    bool holds(const void* owner) const { return pausers.contains(owner); }
    // Pushes the current state again (after a level set-up cleared the controller's flag).
    void Apply() const;

private:
    std::function<void(bool)> setPaused;
    std::function<void(float)> setTimeScale;
    std::set<const void*> pausers;
    std::set<const void*> freezers;
};

}  // namespace tt::ui
