/*
 * Keeps a decibel value for each named parameter and forwards the two group values to the audio
 * system. SetFloat and advance both write through apply, which keeps the stored value and the
 * output in step. A snapshot transition has no clock of its own: it moves only when its starter
 * calls advance.
 */
#include "device/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/audio/AudioSystem.h"

namespace tt::device {

AudioMixer::AudioMixer(platform::AudioSystem* output) : output(output) {
    parameters.emplace(kMusic, 0.0f);
    parameters.emplace(kSound, 0.0f);
    if (output != nullptr) {
        output->setVolumeDb(platform::AudioGroup::Music, 0.0f);
        output->setVolumeDb(platform::AudioGroup::Sound, 0.0f);
    }
}

// While a transition covers the same parameter, the next advance overwrites the value set here.
bool AudioMixer::SetFloat(std::string_view name, float db) {
    if (!std::isfinite(db) || parameters.find(name) == parameters.end()) return false;
    apply(name, db);
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    auto found = parameters.find(name);
    if (found == parameters.end()) return std::nullopt;
    return found->second;
}

void AudioMixer::apply(std::string_view name, float db) {
    auto found = parameters.find(name);
    if (found == parameters.end()) return;
    found->second = db;
    if (output == nullptr) return;
    if (name == kMusic) output->setVolumeDb(platform::AudioGroup::Music, db);
    if (name == kSound) output->setVolumeDb(platform::AudioGroup::Sound, db);
}

int AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, float seconds) {
    Transition next;
    for (const auto& [name, db] : snapshot.values) {
        auto found = parameters.find(name);
        if (found == parameters.end() || !std::isfinite(db)) continue;
        // The start is the current value, so a transition that replaces another midway continues
        // from the level reached, without a jump.
        next.from.emplace(name, found->second);
        next.to.emplace(name, db);
    }
    next.duration = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    transition = std::move(next);
    const int id = ++lastTransition;
    // With duration 0 this step already lands on the targets and ends the transition, so the
    // method returns 0: nothing is left to drive.
    advance(0.0f);
    return transitionId() == 0 ? 0 : id;
}

void AudioMixer::advance(float seconds) {
    if (!transition) return;
    if (std::isfinite(seconds) && seconds > 0.0f) transition->elapsed += seconds;
    // Going from 0 to -60 dB over 0.5 s, an elapsed 0.25 s gives t = 0.5 and -30 dB. A zero
    // duration skips the division.
    const float t = transition->duration <= 0.0f
                        ? 1.0f
                        : std::min(transition->elapsed / transition->duration, 1.0f);
    for (const auto& [name, to] : transition->to) {
        apply(name, transition->from[name] + (to - transition->from[name]) * t);
    }
    if (t >= 1.0f) transition.reset();
}

void AudioMixer::finishTransition() {
    if (!transition) return;
    transition->elapsed = transition->duration;
    advance(0.0f);
}

}  // namespace tt::device
