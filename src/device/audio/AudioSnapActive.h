#pragma once

// Moves the mixer to a snapshot each time its screen element is shown.

#include <optional>

#include "device/audio/AudioMixer.h"
#include "platform/engine/scene/Component.h"

namespace tt::device {

class AudioSnapActive : public platform::ClonableComponent<AudioSnapActive> {
public:
    AudioSnapActive() = default;
    AudioSnapActive(const AudioSnapActive& other)
        : ClonableComponent(other), snapshot(other.snapshot), time(other.time) {}

    std::optional<AudioMixerSnapshot> snapshot;
    float time = 0.5f;  // seconds

protected:
    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    int transition = 0;  // the mixer transition this element started, while it runs
};

}  // namespace tt::device
