/*
 * Turns the player's volumes into decibels on the mixer and starts clips on the audio system. The
 * storing setters clamp, save and flush a volume, then send it through SetStatusAudio to the
 * mixer, which passes it on to the output. Effects and the click read the mixer back before they
 * start, so a volume applied without storing silences them too. The two music tracks keep separate
 * records but share one output channel.
 */
#include "device/audio/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/audio/AudioSystem.h"
#include "platform/foundation/log/Log.h"

namespace tt::device {

AudioManager::AudioManager(platform::KeyValueStore& store, platform::AudioSystem& output,
                           platform::Resources resources)
    : AudioManager(store, output, resources, SoundClips::load(resources)) {}

// The mixer has to exist before the body runs, because the volume setters called there write to
// it. Its own constructor puts both groups at 0 dB, which the stored volumes then replace.
AudioManager::AudioManager(platform::KeyValueStore& store, platform::AudioSystem& output,
                           platform::Resources resources, SoundClips soundClips)
    : store(store),
      output(output),
      resources(std::move(resources)),
      clips(std::move(soundClips)),
      mixer(&output) {
    main.clip = file("musicMain");
    gamePlay.clip = file("musicGamePlay");
    click.clip = file("click");
    // Stored from the first start on, so the settings screen always reads a value.
    SetMusicVolumn(storedVolume(KEY_MUSIC));
    SetSoundVolumn(storedVolume(KEY_SOUND));
}

float AudioManager::storedVolume(std::string_view key) const {
    if (!store.has(key)) return 1.0f;
    const float value = store.getFloat(key, 1.0f);
    // A stored 1.7 becomes 1 and -0.2 becomes 0. A NaN or an infinity has no nearest valid volume
    // and counts as absent, giving 1.
    if (!std::isfinite(value) || value < 0.0f || value > 1.0f) {
        platform::log().warn("Stored {} volume {} is outside 0..1: kept within", key, value);
        return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
    }
    return value;
}

std::optional<std::filesystem::path> AudioManager::file(std::string_view clip, int variant) const {
    auto path = clips.clip(clip, variant);
    if (!path) return std::nullopt;
    return resources.sound(*path);
}

float AudioManager::volumeToDb(float volume) {
    // The floor keeps log10 away from zero and sets the scale's lower end: volume 0 gives 20 x
    // log10(0.001) = -60 dB, which is kSilentDb, so soundSilenced treats it as off. Volume 0.5
    // gives about -6 dB.
    const float clamped = std::isfinite(volume) ? std::clamp(volume, 0.001f, 1.0f) : 0.001f;
    return 20.0f * std::log10(clamped);
}

void AudioManager::SetStatusAudio(std::string_view name, float volume) {
    mixer.SetFloat(name, volumeToDb(volume));
}

void AudioManager::SetMusic(float volume) {
    SetStatusAudio(AudioMixer::kMusic, volume);
}
void AudioManager::SetSound(float volume) {
    SetStatusAudio(AudioMixer::kSound, volume);
}

void AudioManager::SetMusicVolumn(float volume) {
    // Replaced before the clamp, which would let a NaN through into the store.
    if (!std::isfinite(volume)) volume = 1.0f;
    volume = std::clamp(volume, 0.0f, 1.0f);
    store.setFloat(KEY_MUSIC, volume);
    store.flush();
    SetMusic(volume);
}

float AudioManager::GetMusicVolumn() const {
    return store.getFloat(KEY_MUSIC, 0.0f);
}

void AudioManager::SetSoundVolumn(float volume) {
    if (!std::isfinite(volume)) volume = 1.0f;
    volume = std::clamp(volume, 0.0f, 1.0f);
    store.setFloat(KEY_SOUND, volume);
    store.flush();
    SetSound(volume);
}

float AudioManager::GetSoundVolumn() const {
    return store.getFloat(KEY_SOUND, 0.0f);
}

bool AudioManager::soundSilenced() const {
    const auto db = mixer.GetFloat(AudioMixer::kSound);
    return db && *db <= AudioMixer::kSilentDb;
}

bool AudioManager::PlaySoundEffect(std::string_view clip, int variant) {
    // -60 dB is still faintly heard: a switched-off group starts nothing.
    if (soundSilenced()) return false;
    auto path = file(clip, variant);
    if (!path) {
        platform::log().debug("Sound clip '{}' ({}) is not shipped", clip, variant);
        return false;
    }
    // One record serves every effect, so it holds the latest clip started and the total number of
    // starts.
    soundEffect.clip = path;
    soundEffect.playing = true;
    ++soundEffect.starts;
    output.playSound(*path);
    return true;
}

void AudioManager::PlayAudioClick() {
    if (!click.clip || soundSilenced()) return;
    click.playing = true;
    ++click.starts;
    output.playSound(*click.clip);
}

void AudioManager::PlayMusicMain() {
    // Both tracks share the one music channel: stopping the gameplay music is starting this.
    gamePlay.playing = false;
    if (playingMainMusic) return;
    // Set before the clip is checked: the flag means the main music was asked for, even when there
    // is no file to play.
    playingMainMusic = true;
    if (!main.clip) return;
    main.playing = true;
    ++main.starts;
    output.playMusic(*main.clip, true);
}

void AudioManager::PlayMusicGamePlay() {
    main.playing = false;
    // Without this reset the next PlayMusicMain would take the main track for still running and
    // return early.
    playingMainMusic = false;
    if (!gamePlay.clip) {
        // No new track replaces the main music here, so it has to be stopped explicitly.
        output.stopMusic();
        return;
    }
    gamePlay.playing = true;
    ++gamePlay.starts;
    output.playMusic(*gamePlay.clip, true);
}

bool AudioManager::CheckOnVibration() const {
    // The key's presence alone means off and its value is not read, so a new store starts with
    // vibration on.
    return !store.has(KEY_VIBRATION);
}

void AudioManager::SetVibration(bool on) {
    if (on) {
        store.remove(KEY_VIBRATION);
    } else {
        store.setInt(KEY_VIBRATION, 1);
    }
    store.flush();
}

bool AudioManager::Vibrate() {
    if (!CheckOnVibration()) return false;
    ++vibrations;
    return true;
}

}  // namespace tt::device
