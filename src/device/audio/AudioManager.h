#pragma once

// Music, sound effects, the click and vibration, with the player's volumes and switch in the
// store. One persistent instance, created by the app after the store and the audio system;
// it owns neither. Main thread only.
//
// Volumes are 0..1 in the store and decibels in the mixer (1 -> 0 dB, 0 -> -60 dB).
// Clip names are those of resources/Sound/sounds.json ("click", "pour", "musicMain"...).
// Vibration is a recorded no-op on desktop: vibrationCount() tells what a phone would have done.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "device/audio/AudioMixer.h"
#include "device/audio/SoundClips.h"
#include "platform/foundation/resources/Resources.h"
#include "platform/foundation/store/KeyValueStore.h"
#include "sdk/game/SingletonDontDestroy.h"

namespace tt::platform {
class AudioSystem;
}

namespace tt::device {

// One player of the manager: its clip and whether it was started and not stopped since.
struct AudioPlayer {
    std::optional<std::filesystem::path> clip;
    bool playing = false;
    int starts = 0;
};

class AudioManager : public sdk::SingletonDontDestroy<AudioManager> {
public:
    static constexpr std::string_view KEY_MUSIC = "MUSIC";
    static constexpr std::string_view KEY_SOUND = "SOUND";
    static constexpr std::string_view KEY_VIBRATION = "VIBRATION";

    // Applies (and stores) the stored volumes, 1 when absent.
    AudioManager(platform::KeyValueStore& store, platform::AudioSystem& output,
                 platform::Resources resources);
    AudioManager(platform::KeyValueStore& store, platform::AudioSystem& output,
                 platform::Resources resources, SoundClips clips);

    void SetMusicVolumn(float volume);
    float GetMusicVolumn() const;
    void SetSoundVolumn(float volume);
    float GetSoundVolumn() const;
    // Apply without storing.
    void SetMusic(float volume);
    void SetSound(float volume);
    // The mixer parameter name set to 20 x log10(volume clamped to 0.001..1) decibels.
    void SetStatusAudio(std::string_view name, float volume);
    static float volumeToDb(float volume);

    // One clip of sounds.json once on the effect player (overlapping allowed); false when
    // the clip is unknown, its file is missing or the sound is switched off.
    bool PlaySoundEffect(std::string_view clip, int variant = 0);
    void PlayAudioClick();
    void PlayMusicMain();
    void PlayMusicGamePlay();

    bool CheckOnVibration() const;
    void SetVibration(bool on);
    // What a tube completion asks for: vibrates (records) only while vibration is on.
    bool Vibrate();
    int vibrationCount() const { return vibrations; }

    AudioMixer& audioMixer() { return mixer; }
    const SoundClips& soundClips() const { return clips; }
    const AudioPlayer& audioMain() const { return main; }
    const AudioPlayer& audioGamePlay() const { return gamePlay; }
    const AudioPlayer& audioSoundEffect() const { return soundEffect; }
    const AudioPlayer& audioClick() const { return click; }
    bool isPlayingMainMusic() const { return playingMainMusic; }
    // The "Sound" group is at silence: effects and the click are not started.
    bool soundSilenced() const;

private:
    std::optional<std::filesystem::path> file(std::string_view clip, int variant = 0) const;
    float storedVolume(std::string_view key) const;

    platform::KeyValueStore& store;
    platform::AudioSystem& output;
    platform::Resources resources;
    SoundClips clips;
    AudioMixer mixer;
    AudioPlayer main;
    AudioPlayer gamePlay;
    AudioPlayer soundEffect;
    AudioPlayer click;
    bool playingMainMusic = false;
    int vibrations = 0;
};

}  // namespace tt::device
