#include "tools/sound/SoundBank.h"

#include <cmath>
#include <system_error>

#include "tools/sound/Track.h"
#include "tools/sound/Wav.h"

namespace tt::tools {
namespace {

constexpr int kRate = kSoundSampleRate;

SoundClip finish(std::string name, std::string group, Track& track, double peak, double fade) {
    track.fadeOut(fade);
    track.normalize(peak);
    return {std::move(name), std::move(group), track.toPcm16()};
}

// Liquid running into a glass: a soft rush of water with bubbles whose pitch climbs as the
// glass fills. Lasts as long as the pour (one second per unit) plus a short ring-out.
SoundClip pour(int units) {
    const double flow = units;
    Track track(kRate, flow + 0.35);
    SynthRandom random(1000u + static_cast<std::uint32_t>(units));
    track.addNoise(0.0, flow + 0.2, 0.18, 700.0, 0.06, 0.3, random);
    track.addNoise(0.0, flow + 0.1, 0.05, 2200.0, 0.03, 0.25, random);
    track.addGlass(0.0, 1150.0, 0.05, 0.25);
    for (double t = 0.02; t < flow; t += random.uniform(0.035, 0.1)) {
        double filled = t / flow;
        double hz = (520.0 + 650.0 * filled) * random.uniform(0.75, 1.3);
        track.addBubble(t, hz, random.uniform(0.12, 0.32), random.uniform(0.012, 0.03));
    }
    // The last drops.
    track.addBubble(flow + 0.02, 1350.0, 0.2, 0.025);
    track.addBubble(flow + 0.12, 1500.0, 0.12, 0.02);
    return finish("pour_" + std::to_string(units), "Sound", track, 0.5, 0.12);
}

SoundClip select() {
    Track track(kRate, 0.35);
    track.addMarimba(0.0, noteHz(81), 0.8, 0.09);  // A5, a short knock on wood
    track.addGlass(0.004, noteHz(100), 0.08, 0.1);
    return finish("select", "Sound", track, 0.5, 0.08);
}

SoundClip extraTube() {
    Track track(kRate, 0.95);
    const double notes[] = {79, 84, 88};  // G5 C6 E6
    for (int i = 0; i < 3; ++i) {
        track.addMarimba(i * 0.085, noteHz(notes[i]), 0.7, 0.18);
        track.addGlass(i * 0.085 + 0.01, noteHz(notes[i] + 12), 0.12, 0.25);
    }
    for (int i = 0; i < 6; ++i) track.addBubble(0.2 + i * 0.05, 700.0 + 180.0 * i, 0.12, 0.02);
    return finish("extra_tube", "Sound", track, 0.55, 0.2);
}

SoundClip undo() {
    Track track(kRate, 0.55);
    SynthRandom random(77u);
    track.addNoise(0.0, 0.28, 0.25, 1300.0, 0.18, 0.1, random);
    track.addMarimba(0.03, noteHz(88), 0.6, 0.12);  // E6
    track.addMarimba(0.13, noteHz(83), 0.7, 0.16);  // B5
    return finish("undo", "Sound", track, 0.5, 0.15);
}

SoundClip click() {
    Track track(kRate, 0.09);
    track.addMarimba(0.0, 1600.0, 0.7, 0.018);
    return finish("click", "Sound", track, 0.35, 0.03);
}

SoundClip coin() {
    Track track(kRate, 0.75);
    track.addGlass(0.0, noteHz(95), 0.5, 0.18);     // B6
    track.addGlass(0.075, noteHz(100), 0.6, 0.24);  // E7
    track.addMarimba(0.075, noteHz(88), 0.25, 0.12);
    return finish("coin", "Sound", track, 0.5, 0.2);
}

SoundClip victory() {
    Track track(kRate, 2.7);
    SynthRandom random(2024u);
    const double run[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) track.addMarimba(i * 0.12, noteHz(run[i]), 0.6, 0.25);
    const double chord[] = {48, 55, 60, 64, 67};
    for (int i = 0; i < 5; ++i)
        track.addPluck(0.55 + i * 0.018, noteHz(chord[i]), 0.35, 2.0, random);
    track.addMarimba(0.55, noteHz(84), 0.55, 0.5);
    track.addMarimba(0.55, noteHz(88), 0.45, 0.5);
    const double sparkle[] = {96, 100, 103, 98, 105, 108};  // C7 E7 G7 D7 A7 C8
    for (int i = 0; i < 6; ++i)
        track.addGlass(0.7 + i * 0.15 + random.uniform(0.0, 0.04), noteHz(sparkle[i] - 12), 0.14,
                       0.3);
    return finish("victory", "Sound", track, 0.7, 0.5);
}

// The lucky wheel: its pegs knocking past the wooden pointer, fast at first and slowing the
// way the wheel does over its four seconds, then a bright chime as it stops.
SoundClip spin() {
    constexpr double kTurn = 4.0;
    Track track(kRate, kTurn + 0.9);
    SynthRandom random(45u);
    // The wheel's travel eases out as 1 - (1 - t)^3; a knock at every eighth of a turn.
    constexpr double kTravel = 5.0 * 8.0;
    for (int peg = 1; peg < static_cast<int>(kTravel); ++peg) {
        const double share = 1.0 - std::cbrt(1.0 - peg / kTravel);
        const double at = share * kTurn;
        track.addMarimba(at, 1250.0 * random.uniform(0.95, 1.05), 0.5, 0.02);
        track.addNoise(at, 0.012, 0.12, 3000.0, 0.002, 0.008, random);
    }
    track.addGlass(kTurn, noteHz(88), 0.4, 0.5);         // E6
    track.addGlass(kTurn + 0.06, noteHz(95), 0.3, 0.6);  // B6
    return finish("spin", "Sound", track, 0.5, 0.3);
}

// A wooden chest opening: the latch knocks twice, the lid swings up with a soft creak of
// air, and the treasure inside rings out in a rising glint.
SoundClip chestOpen() {
    Track track(kRate, 1.6);
    SynthRandom random(512u);
    track.addMarimba(0.0, 420.0, 0.7, 0.05);  // the latch
    track.addMarimba(0.07, 330.0, 0.6, 0.06);
    track.addNoise(0.12, 0.32, 0.2, 900.0, 0.1, 0.15, random);  // the lid swinging up
    track.addMarimba(0.42, 180.0, 0.5, 0.12);                   // the lid against its stop
    const double glint[] = {84, 88, 91, 96};                    // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i) track.addGlass(0.48 + i * 0.08, noteHz(glint[i]), 0.22, 0.5);
    return finish("chest_open", "Sound", track, 0.55, 0.3);
}

// Eight bars at 80 beats a minute (24 s): plucked bass, marimba broken chords, a sparse glass
// melody over a quiet pad. The tails of the last bar ring on into the first when it loops.
SoundClip music() {
    constexpr double kBeat = 0.75;
    constexpr int kBars = 8;
    constexpr double kLoop = kBars * 4 * kBeat;
    struct Bar {
        int root;      // bass note
        int tones[4];  // chord tones from the bottom, in the fifth octave
    };
    const Bar bars[kBars] = {
        {48, {60, 64, 67, 71}}, {45, {57, 60, 64, 67}}, {41, {57, 60, 65, 69}},
        {43, {59, 62, 67, 71}}, {48, {60, 64, 67, 72}}, {45, {60, 64, 69, 72}},
        {50, {62, 65, 69, 72}}, {43, {59, 62, 67, 74}},
    };
    const int pattern[8] = {0, 2, 1, 3, 2, 1, 3, 2};
    const int melody[] = {76, 79, 81, 84, 86, 88};  // E5..E6 of the pentatonic scale

    Track track(kRate, kLoop + 3.0);
    SynthRandom random(80u);
    for (int bar = 0; bar < kBars; ++bar) {
        const Bar& b = bars[bar];
        double start = bar * 4 * kBeat;
        track.addPluck(start, noteHz(b.root), 0.5, 2.4, random);
        track.addPluck(start + 2 * kBeat, noteHz(b.root + 7), 0.32, 1.8, random);
        for (int step = 0; step < 8; ++step) {
            if (random.uniform(0.0, 1.0) < 0.18) continue;  // breathing room
            double amp = (step % 2 == 0 ? 0.2 : 0.14) * random.uniform(0.85, 1.1);
            track.addMarimba(start + step * kBeat / 2, noteHz(b.tones[pattern[step]]), amp, 0.35);
        }
        for (int tone = 0; tone < 3; ++tone)
            track.addPad(start, 4 * kBeat + 0.8, noteHz(b.tones[tone] - 12), 0.025, 0.8);
        if (bar % 2 == 1) {
            int note = melody[random.nextBits() % 6];
            track.addGlass(start + 2 * kBeat, noteHz(note), 0.07, 0.6);
            track.addGlass(start + 3 * kBeat, noteHz(note - (note % 2 == 0 ? 3 : 2)), 0.05, 0.6);
        }
    }
    track.wrapInto(kLoop);
    track.normalize(0.45);
    return {"music", "Music", track.toPcm16()};
}

std::string jsonList(const std::vector<std::string>& names) {
    std::string out = "[";
    for (std::size_t i = 0; i < names.size(); ++i) out += (i ? ", \"" : "\"") + names[i] + "\"";
    return out + "]";
}

}  // namespace

std::vector<SoundClip> makeSoundBank(int maxPour) {
    std::vector<SoundClip> clips;
    for (int units = 1; units <= maxPour; ++units) clips.push_back(pour(units));
    clips.push_back(select());
    clips.push_back(extraTube());
    clips.push_back(undo());
    clips.push_back(click());
    clips.push_back(coin());
    clips.push_back(victory());
    clips.push_back(spin());
    clips.push_back(chestOpen());
    clips.push_back(music());
    return clips;
}

std::vector<std::string> soundClipNames(int maxPour) {
    std::vector<std::string> names;
    for (int units = 1; units <= maxPour; ++units) names.push_back("pour_" + std::to_string(units));
    for (const char* name : {"select", "extra_tube", "undo", "click", "coin", "victory", "spin",
                             "chest_open", "music"})
        names.emplace_back(name);
    return names;
}

std::string soundManifest(int maxPour) {
    std::vector<std::string> pours;
    std::vector<std::string> sounds;
    for (const std::string& name : soundClipNames(maxPour)) {
        if (name.rfind("pour_", 0) == 0) pours.push_back("Sound/" + name);
        if (name != "music") sounds.push_back("Sound/" + name);
    }
    return "{\n"
           "  \"sampleRate\": " +
           std::to_string(kSoundSampleRate) +
           ",\n"
           "  \"pour\": " +
           jsonList(pours) +
           ",\n"
           "  \"select\": \"Sound/select\",\n"
           "  \"extraTube\": \"Sound/extra_tube\",\n"
           "  \"undo\": \"Sound/undo\",\n"
           "  \"click\": \"Sound/click\",\n"
           "  \"coin\": \"Sound/coin\",\n"
           "  \"victory\": \"Sound/victory\",\n"
           "  \"spin\": \"Sound/spin\",\n"
           "  \"chest_open\": \"Sound/chest_open\",\n"
           "  \"musicMain\": \"Sound/music\",\n"
           "  \"musicGamePlay\": \"Sound/music\",\n"
           "  \"groups\": {\"Music\": [\"Sound/music\"], \"Sound\": " +
           jsonList(sounds) +
           "}\n"
           "}\n";
}

std::optional<std::vector<WrittenClip>> writeSoundBank(const std::filesystem::path& dir,
                                                       int maxPour, std::string* error) {
    std::error_code code;
    std::filesystem::create_directories(dir, code);
    if (code) {
        if (error != nullptr) *error = "cannot create " + dir.string() + ": " + code.message();
        return std::nullopt;
    }
    std::vector<WrittenClip> written;
    for (const SoundClip& clip : makeSoundBank(maxPour)) {
        auto bytes = encodeWav(clip.samples, kSoundSampleRate);
        std::string file = clip.name + ".wav";
        if (!writeFileBytes(dir / file, bytes)) {
            if (error != nullptr) *error = "cannot write " + (dir / file).string();
            return std::nullopt;
        }
        written.push_back(
            {file, bytes.size(), static_cast<double>(clip.samples.size()) / kSoundSampleRate});
    }
    std::string manifest = soundManifest(maxPour);
    if (!writeFileBytes(dir / "sounds.json",
                        std::vector<std::uint8_t>(manifest.begin(), manifest.end()))) {
        if (error != nullptr) *error = "cannot write " + (dir / "sounds.json").string();
        return std::nullopt;
    }
    written.push_back({"sounds.json", manifest.size(), 0.0});
    return written;
}

}  // namespace tt::tools
