#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tt::platform {

// The two volume groups the settings screen exposes.
enum class AudioGroup { Music, Sound };

// One thing the game asked to play; kept by every backend so tests can check what was heard.
struct PlayRecord {
    AudioGroup group = AudioGroup::Sound;
    std::string name;       // the file path as asked
    float volumeDb = 0.0f;  // the group's volume at that moment
    bool loop = false;
};

// Music and sound players over SDL2_mixer, with a silent backend when no device opens.
// Volumes are decibels: 0 is full, kMinDb and below is silence. Main thread only.
class AudioSystem {
public:
    static constexpr float kMinDb = -80.0f;

    // Opens the mixer; falls back to silence when the device cannot open (no sound card).
    static std::unique_ptr<AudioSystem> open();
    // A silent system, for tests and headless tools.
    static std::unique_ptr<AudioSystem> silent();

    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool isSilent() const { return !mixerOpen; }

    // Plays a music file, replacing the one playing. A missing file is recorded and skipped.
    void playMusic(const std::filesystem::path& path, bool loop = true);
    void stopMusic();
    bool musicPlaying() const { return !currentMusic.empty(); }
    const std::string& currentMusicName() const { return currentMusic; }

    // Plays a sound once on a free channel; decoded files are kept for the run.
    void playSound(const std::filesystem::path& path);
    void stopAllSounds();

    void setVolumeDb(AudioGroup group, float db);
    float volumeDb(AudioGroup group) const;
    // 0..1 gain for a decibel value (kMinDb and below → 0).
    static float gainFromDb(float db);

    const std::vector<PlayRecord>& played() const { return history; }
    void clearHistory() { history.clear(); }

private:
    explicit AudioSystem(bool mixerOpen);
    void applyMusicVolume();
    void record(PlayRecord entry);
    // A file that exists but does not decode is named in the log once; a missing one is quiet.
    void unreadable(const std::filesystem::path& path);
    struct Chunks;

    bool mixerOpen;
    bool audioStarted = false;  // SDL's audio subsystem is up (also when no device opened)
    float musicDb = 0.0f;
    float soundDb = 0.0f;
    std::string currentMusic;
    void* music = nullptr;  // Mix_Music*
    std::unique_ptr<Chunks> chunks;
    std::vector<PlayRecord> history;
    std::set<std::string> loggedFailures;
    static constexpr std::size_t kHistoryLimit = 1024;
};

}  // namespace tt::platform
