#include "device/audio/AudioSnapActive.h"

#include "device/audio/AudioManager.h"
#include "platform/engine/time/Time.h"

namespace tt::device {

void AudioSnapActive::onEnable() {
    AudioManager* manager = AudioManager::Instance();
    if (!snapshot || manager == nullptr) return;
    manager->audioMixer().TransitionTo(*snapshot, time);
    moving = manager->audioMixer().transitioning();
}

void AudioSnapActive::update() {
    if (!moving) return;
    AudioManager* manager = AudioManager::Instance();
    if (manager == nullptr || !manager->audioMixer().transitioning()) {
        moving = false;
        return;
    }
    // Unscaled: a paused game still fades its music.
    manager->audioMixer().advance(Component::time().unscaledDeltaTime());
    moving = manager->audioMixer().transitioning();
}

void AudioSnapActive::onDisable() {
    // Hidden mid-way: land on the snapshot rather than stay between two mixes.
    if (!moving) return;
    moving = false;
    if (AudioManager* manager = AudioManager::Instance()) manager->audioMixer().finishTransition();
}

} // namespace tt::device
