#include "device/audio/AudioSnapActive.h"

#include "device/audio/AudioManager.h"
#include "platform/engine/time/Time.h"

namespace tt::device {

void AudioSnapActive::onEnable() {
    AudioManager* manager = AudioManager::Instance();
    if (!snapshot || manager == nullptr) return;
    transition = manager->audioMixer().TransitionTo(*snapshot, time);
}

void AudioSnapActive::update() {
    if (transition == 0) return;
    AudioManager* manager = AudioManager::Instance();
    // Another element's snapshot took over, or this one ended: nothing more to drive.
    if (manager == nullptr || manager->audioMixer().transitionId() != transition) {
        transition = 0;
        return;
    }
    // Unscaled: a paused game still fades its music.
    manager->audioMixer().advance(Component::time().unscaledDeltaTime());
}

void AudioSnapActive::onDisable() {
    // Hidden mid-way: land on the snapshot rather than stay between two mixes.
    if (transition == 0) return;
    AudioManager* manager = AudioManager::Instance();
    if (manager != nullptr && manager->audioMixer().transitionId() == transition)
        manager->audioMixer().finishTransition();
    transition = 0;
}

}  // namespace tt::device
