#pragma once

// A mono float track the sound voices are mixed into. Everything is plain arithmetic on a
// seeded generator, so the same calls give the same samples on every run.

#include <cstdint>
#include <span>
#include <vector>

namespace tt::tools {

// xorshift32: small, seeded, the same sequence everywhere.
class SynthRandom {
public:
    explicit SynthRandom(std::uint32_t seed) : state(seed == 0 ? 0x9e3779b9u : seed) {}
    std::uint32_t nextBits();
    double uniform(double low, double high);  // [low, high)
    double noise() { return uniform(-1.0, 1.0); }

private:
    std::uint32_t state;
};

// Frequency of a MIDI note (69 = A4 = 440 Hz).
double noteHz(double midi);

class Track {
public:
    Track(int sampleRate, double seconds);

    int sampleRate() const { return rate; }
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
    const std::vector<float>& data() const { return samples; }

    // A struck wooden bar: three inharmonic modes, the upper ones dying fast, and a mallet tick.
    void addMarimba(double at, double hz, double amp, double decaySeconds = 0.45);
    // A rubbed glass: a bright, slowly beating set of partials with a long ring.
    void addGlass(double at, double hz, double amp, double decaySeconds = 0.8);
    // A plucked string (Karplus-Strong), soft and woody.
    void addPluck(double at, double hz, double amp, double seconds, SynthRandom& random);
    // One resonating air bubble: a sine whose pitch rises as it dies away.
    void addBubble(double at, double hz, double amp, double decaySeconds, double rise = 0.35);
    // Low-passed noise with a linear attack and release, for rushing water and whooshes.
    void addNoise(double at, double seconds, double amp, double cutoffHz, double attack,
                  double release, SynthRandom& random);
    // A sine held with slow fades (the pad under the music).
    void addPad(double at, double seconds, double hz, double amp, double fade);

    // Folds everything past `loopSeconds` back onto the start, so the track loops without a seam.
    void wrapInto(double loopSeconds);
    // Fades the last `seconds` out (the end of a one-shot, never clipped off).
    void fadeOut(double seconds);
    // Scales so that the loudest sample reaches `peak` (0..1).
    void normalize(double peak);

    std::vector<std::int16_t> toPcm16() const;

private:
    struct Partial {
        double ratio, gain, decayShare;  // of the note's frequency, amplitude and decay
    };
    std::size_t index(double at) const;
    void addPartials(std::size_t start, double hz, double amp, double decaySeconds,
                     double lengthSeconds, double attackSeconds, std::span<const Partial> partials);
    void add(std::size_t at, double value);

    int rate;
    std::vector<float> samples;
};

}  // namespace tt::tools
