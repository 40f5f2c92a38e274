#pragma once

// The game's sound clips, made here from nothing but arithmetic (no recorded or downloaded
// audio). `tubes synth-sounds --out resources/Sound` writes them; the game loads them by path
// "Sound/<name>":
//   pour_1 .. pour_N  pour of k units (the controller plays clip k - 1 of its list, i.e. pour_k;
//                     about k seconds, as long as the pour); N = the largest pour of any level
//   select            lifting or putting down a tube
//   extra_tube        the AddTube power-up
//   undo              the Undo power-up
//   click             the soft button click
//   coin              a coin claim
//   victory           the win jingle
//   spin              the lucky wheel turning and stopping
//   chest_open        a reward chest opening
//   music             the background loop, for the menu and the gameplay player alike

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tt::tools {

inline constexpr int kSoundSampleRate = 22050;
// A pour moves the top run of a tube that is not done, so at most capacity - 1 units: this
// covers tubes of up to 8 units.
inline constexpr int kDefaultMaxPour = 7;

struct SoundClip {
    std::string name;   // file name without ".wav"
    std::string group;  // "Sound" or "Music": the mixer group that plays it
    std::vector<std::int16_t> samples;
};

// Every clip, in a fixed order, with pour_1 .. pour_maxPour.
std::vector<SoundClip> makeSoundBank(int maxPour = kDefaultMaxPour);
// The names makeSoundBank gives, in its order.
std::vector<std::string> soundClipNames(int maxPour = kDefaultMaxPour);

struct WrittenClip {
    std::string file;
    std::size_t bytes = 0;
    double seconds = 0.0;
};

// Writes <name>.wav for every clip and "sounds.json" (clip names by use and group) into dir,
// creating it. nullopt with a reason when a file cannot be written.
std::optional<std::vector<WrittenClip>> writeSoundBank(const std::filesystem::path& dir,
                                                       int maxPour, std::string* error = nullptr);

// The manifest text writeSoundBank puts in "sounds.json".
std::string soundManifest(int maxPour);

}  // namespace tt::tools
