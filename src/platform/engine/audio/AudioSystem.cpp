/*
 * Plays one piece of music and overlapping sounds through SDL_mixer, or goes through the same
 * calls silently when no device could be opened. Plays are recorded before the mixer is checked,
 * so the history is the same with and without sound. Music is loaded afresh for each play and
 * freed when the next one starts, while sounds stay loaded by path until the system is destroyed.
 */
#include "platform/engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/foundation/log/Log.h"
#include "platform/foundation/log/QuietStderr.h"

namespace tt::platform {

struct AudioSystem::Chunks {
    // A null value marks a file that failed to load.
    std::map<std::string, Mix_Chunk*> byPath;
};

std::unique_ptr<AudioSystem> AudioSystem::open() {
    bool ok = false;
    // Kept apart from ok because SDL's audio can start and the mixer still fail; the destructor
    // then has the subsystem to shut down but no mixer.
    bool started = false;
    std::string why;
    {
        // A machine without a sound card is normal: one log line below, not ALSA's noise.
        QuietStderr quiet;
        ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!ok) why = SDL_GetError();
        started = ok;
        if (ok && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            why = Mix_GetError();
            // The subsystem is left up until this system ends: quitting it here would wait out
            // the sleep of SDL's device watcher (a tenth of a second) before the first frame.
            ok = false;
        }
    }
    if (ok) {
        // Up to sixteen sounds can play at once.
        Mix_AllocateChannels(16);
        const char* driver = SDL_GetCurrentAudioDriver();
        log().info("audio driver {}", driver != nullptr ? driver : "(unknown)");
    } else {
        log().info("no sound device ({}): playing silently", why);
    }
    auto system = std::unique_ptr<AudioSystem>(new AudioSystem(ok));
    system->audioStarted = started;
    return system;
}

std::unique_ptr<AudioSystem> AudioSystem::silent() {
    return std::unique_ptr<AudioSystem>(new AudioSystem(false));
}

AudioSystem::AudioSystem(bool mixerOpen)
    : mixerOpen(mixerOpen), chunks(std::make_unique<Chunks>()) {}

AudioSystem::~AudioSystem() {
    if (!mixerOpen) {
        if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Playback stops first, then the music and sounds are freed, and the mixer closes last: its
    // data must not be freed after Mix_CloseAudio.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music != nullptr) {
        Mix_FreeMusic(static_cast<Mix_Music*>(music));
    }
    for (auto& [path, chunk] : chunks->byPath) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

float AudioSystem::gainFromDb(float db) {
    if (!std::isfinite(db) || db <= kMinDb) {
        return 0.0f;
    }
    // Every 20 dB is a factor of ten: 0 dB gives 1, -20 dB gives 0.1. Values above 0 dB are held
    // at 1, and kMinDb and below count as complete silence.
    return std::clamp(std::pow(10.0f, db / 20.0f), 0.0f, 1.0f);
}

void AudioSystem::setVolumeDb(AudioGroup group, float db) {
    // clamp would let a NaN through, so a value that is not finite becomes 0 dB, the top of the
    // range.
    if (!std::isfinite(db)) {
        db = 0.0f;
    }
    db = std::clamp(db, kMinDb, 0.0f);
    (group == AudioGroup::Music ? musicDb : soundDb) = db;
    if (mixerOpen) {
        if (group == AudioGroup::Music) {
            applyMusicVolume();
        } else {
            Mix_Volume(-1, static_cast<int>(std::lround(gainFromDb(soundDb) * MIX_MAX_VOLUME)));
        }
    }
}

float AudioSystem::volumeDb(AudioGroup group) const {
    return group == AudioGroup::Music ? musicDb : soundDb;
}

void AudioSystem::record(PlayRecord entry) {
    // Keep the newest plays: a long session must not grow this without bound.
    if (history.size() >= kHistoryLimit) {
        history.erase(history.begin());
    }
    history.push_back(std::move(entry));
}

void AudioSystem::applyMusicVolume() {
    // The mixer takes whole steps up to 128: -20 dB is 0.1 * 128 = 12.8, so 13.
    Mix_VolumeMusic(static_cast<int>(std::lround(gainFromDb(musicDb) * MIX_MAX_VOLUME)));
}

void AudioSystem::playMusic(const std::filesystem::path& path, bool loop) {
    record({AudioGroup::Music, path.string(), musicDb, loop});
    currentMusic = path.string();
    if (!mixerOpen) {
        return;
    }
    Mix_HaltMusic();
    if (music != nullptr) {
        Mix_FreeMusic(static_cast<Mix_Music*>(music));
        // Cleared at once, so that if loading fails below, the destructor or the next call does
        // not free the old music a second time.
        music = nullptr;
    }
    Mix_Music* loaded = Mix_LoadMUS(path.c_str());
    if (loaded == nullptr) {
        // currentMusic and the history still name the file that was asked for, though nothing
        // plays.
        unreadable(path);
        return;
    }
    music = loaded;
    applyMusicVolume();
    // For the mixer -1 repeats without end and 1 plays the piece once.
    Mix_PlayMusic(loaded, loop ? -1 : 1);
}

void AudioSystem::stopMusic() {
    currentMusic.clear();
    if (mixerOpen) {
        // The music stays loaded; the next playMusic or the destructor frees it.
        Mix_HaltMusic();
    }
}

void AudioSystem::playSound(const std::filesystem::path& path) {
    record({AudioGroup::Sound, path.string(), soundDb, false});
    // A muted sound is recorded but neither loaded nor played.
    if (!mixerOpen || soundDb <= kMinDb) {
        return;
    }
    // The null entry goes in before loading, so a file that fails is found as null next time and
    // not read from disk again.
    auto [slot, inserted] = chunks->byPath.try_emplace(path.string(), nullptr);
    if (inserted) {
        slot->second = Mix_LoadWAV(path.c_str());
        if (slot->second == nullptr) unreadable(path);
    }
    if (slot->second == nullptr) {
        return;
    }
    Mix_VolumeChunk(slot->second,
                    static_cast<int>(std::lround(gainFromDb(soundDb) * MIX_MAX_VOLUME)));
    // -1 takes the first free channel; when all are busy the sound is dropped. The 0 means no
    // repeats.
    Mix_PlayChannel(-1, slot->second, 0);
}

void AudioSystem::unreadable(const std::filesystem::path& path) {
    std::error_code ec;
    // A missing file is passed over without a log line; one that exists but fails is logged once
    // per path.
    if (!std::filesystem::is_regular_file(path, ec)) return;
    if (loggedFailures.insert(path.string()).second)
        log().error("sound {} cannot be played ({}); staying silent for it", path.string(),
                    Mix_GetError());
}

void AudioSystem::stopAllSounds() {
    if (mixerOpen) {
        // -1 stands for all channels. Music does not play on one, so it carries on.
        Mix_HaltChannel(-1);
    }
}

}  // namespace tt::platform
