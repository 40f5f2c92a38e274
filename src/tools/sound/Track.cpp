/*
 * Mixes synthesised voices into one mono float buffer and turns it into 16-bit samples. Each voice
 * converts its start time to a sample position with index and sums its output through add, so
 * voices may overlap and whatever falls past the end is dropped. wrapInto, fadeOut and normalize
 * rework the whole buffer in place, so they belong after the last voice, with normalize last
 * because folding and fading change the peak. toPcm16 reads the result and leaves the buffer as it
 * is.
 */
#include "tools/sound/Track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tt::tools {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

}  // namespace

// Zero would map to zero for good, which is why the constructor replaces a zero seed; a non-zero
// state never reaches it.
std::uint32_t SynthRandom::nextBits() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

double SynthRandom::uniform(double low, double high) {
    // Dividing by 2^32 keeps the fraction below 1: for noise(), bits of 2147483648 give exactly
    // 0.0.
    return low + (high - low) * (static_cast<double>(nextBits()) / 4294967296.0);
}

double noteHz(double midi) {
    // Twelve steps double the frequency: 81 gives 880 Hz, 57 gives 220 Hz.
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

Track::Track(int sampleRate, double seconds)
    : rate(sampleRate),
      samples(static_cast<std::size_t>(std::max(0.0, seconds) * sampleRate + 0.5), 0.0f) {}

std::size_t Track::index(double at) const {
    // Rounds to the nearest sample; a negative time starts at sample 0.
    return static_cast<std::size_t>(std::max(0.0, at) * rate + 0.5);
}

void Track::add(std::size_t at, double value) {
    if (at < samples.size()) samples[at] += static_cast<float>(value);
}

void Track::addMarimba(double at, double hz, double amp, double decaySeconds) {
    // Tuned bars put their first overtones near 4x and 10x; a touch flat sounds more like wood.
    constexpr Partial kModes[] = {{1.0, 1.0, 1.0}, {3.93, 0.32, 0.28}, {9.2, 0.1, 0.1}};
    const std::size_t start = index(at);
    // After six decay times the first mode is down to e^-6, about 0.25 %, so stopping there is not
    // heard.
    addPartials(start, hz, amp, decaySeconds, decaySeconds * 6.0, 0.002, kModes);
    // The mallet: a few milliseconds of dull noise.
    SynthRandom random(static_cast<std::uint32_t>(hz * 1000.0) + 17u);
    double low = 0.0;
    const auto tick = static_cast<std::size_t>(0.004 * rate);
    for (std::size_t i = 0; i < tick; ++i) {
        // One-pole low-pass: low moves 35 % of the way to each new noise value.
        low += 0.35 * (random.noise() - low);
        add(start + i, amp * 0.25 * low * (1.0 - static_cast<double>(i) / tick));
    }
}

void Track::addGlass(double at, double hz, double amp, double decaySeconds) {
    // The 1.004 partial makes the beating: at 500 Hz it sounds at 502 Hz, two beats a second.
    constexpr Partial kPartials[] = {
        {1.0, 1.0, 1.0}, {1.004, 0.6, 1.0}, {2.32, 0.35, 0.6}, {4.25, 0.15, 0.35}};
    addPartials(index(at), hz, amp, decaySeconds, decaySeconds * 5.0, 0.004, kPartials);
}

// Decaying sines over a short linear attack; partials above the band limit are left out.
void Track::addPartials(std::size_t start, double hz, double amp, double decaySeconds,
                        double lengthSeconds, double attackSeconds,
                        std::span<const Partial> partials) {
    const auto length = static_cast<std::size_t>(lengthSeconds * rate);
    const double attack = attackSeconds * rate;
    for (const Partial& partial : partials) {
        double f = hz * partial.ratio;
        // Just under half the sample rate, above which a sine would fold back as a false lower
        // tone; at 44100 Hz the limit is 19845 Hz.
        if (f >= rate * 0.45) continue;
        double step = kTwoPi * f / rate;
        // Per-sample factor that brings the envelope to 1/e after decaySeconds * decayShare: 0.45
        // s with a share of 0.28 gives 0.126 s.
        double fall = std::exp(-1.0 / (decaySeconds * partial.decayShare * rate));
        double envelope = amp * partial.gain;
        for (std::size_t i = 0; i < length; ++i) {
            double rise = i < attack ? i / attack : 1.0;
            add(start + i, envelope * rise * std::sin(step * static_cast<double>(i)));
            envelope *= fall;
        }
    }
}

void Track::addPluck(double at, double hz, double amp, double seconds, SynthRandom& random) {
    // The length of the delay line sets the pitch: 220 Hz at 44100 Hz gives 200 samples. At least
    // two are kept so that head and next differ.
    const auto period = static_cast<std::size_t>(std::max(2.0, rate / hz));
    std::vector<double> line(period);
    double low = 0.0;
    // Takes one draw per line sample from the caller's generator, so the order of voices sharing
    // it affects their sound.
    for (double& value : line) {
        low += 0.5 * (random.noise() - low);  // a soft pick: start from darker noise
        value = low;
    }
    const std::size_t start = index(at);
    const auto length = static_cast<std::size_t>(seconds * rate);
    const std::size_t fade = std::min<std::size_t>(length, static_cast<std::size_t>(0.05 * rate));
    std::size_t head = 0;
    for (std::size_t i = 0; i < length; ++i) {
        std::size_t next = (head + 1) % period;
        double out = line[head];
        // Averaging neighbours wears down the high harmonics first, and 0.996 makes the whole
        // string die away.
        line[head] = 0.996 * 0.5 * (line[head] + line[next]);
        head = next;
        // Fades the last 50 ms so the cut does not click; a shorter pluck fades over its whole
        // length.
        double tail = i + fade >= length ? static_cast<double>(length - i) / fade : 1.0;
        add(start + i, amp * out * tail);
    }
}

void Track::addBubble(double at, double hz, double amp, double decaySeconds, double rise) {
    const std::size_t start = index(at);
    const auto length = static_cast<std::size_t>(decaySeconds * 6.0 * rate);
    const double attack = 0.0015 * rate;
    double phase = 0.0;
    double fall = std::exp(-1.0 / (decaySeconds * rate));
    double envelope = amp;
    for (std::size_t i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / rate;
        // The pitch climbs linearly: 1000 Hz with a rise of 0.35 is at 1350 Hz after one decay
        // time and near 3100 Hz at the end.
        double f = hz * (1.0 + rise * t / decaySeconds);
        // The phase is accumulated because the frequency changes with each sample; multiplying f
        // by the elapsed time would bend the pitch too far.
        phase += kTwoPi * f / rate;
        double up = i < attack ? i / attack : 1.0;
        add(start + i, envelope * up * std::sin(phase));
        envelope *= fall;
    }
}

void Track::addNoise(double at, double seconds, double amp, double cutoffHz, double attack,
                     double release, SynthRandom& random) {
    const std::size_t start = index(at);
    const auto length = static_cast<std::size_t>(seconds * rate);
    // Filter coefficient for the cutoff: 1000 Hz at 44100 Hz gives about 0.13.
    const double k = 1.0 - std::exp(-kTwoPi * cutoffHz / rate);
    double low = 0.0;
    double lower = 0.0;
    for (std::size_t i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / rate;
        double gain = 1.0;
        if (attack > 0.0 && t < attack) gain = t / attack;
        // The smaller gain wins, so overlapping attack and release meet without a jump.
        if (release > 0.0 && seconds - t < release) gain = std::min(gain, (seconds - t) / release);
        low += k * (random.noise() - low);
        // A second pass through the same filter makes the cut above cutoffHz steeper.
        lower += k * (low - lower);
        add(start + i, amp * gain * lower);
    }
}

void Track::addPad(double at, double seconds, double hz, double amp, double fade) {
    const std::size_t start = index(at);
    const auto length = static_cast<std::size_t>(seconds * rate);
    const double step = kTwoPi * hz / rate;
    for (std::size_t i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / rate;
        // A pad shorter than two fades never reaches full level: 2 s with a fade of 2 s peaks at
        // 0.5.
        double gain = std::min({1.0, t / fade, (seconds - t) / fade});
        double tone = std::sin(step * static_cast<double>(i)) +
                      0.25 * std::sin(2.0 * step * static_cast<double>(i));
        add(start + i, amp * gain * tone);
    }
}

void Track::wrapInto(double loopSeconds) {
    const auto loop = std::min(samples.size(), static_cast<std::size_t>(loopSeconds * rate + 0.5));
    if (loop == 0) return;
    // Reads only at or past loop and writes only before it, so nothing is added twice. A long tail
    // folds repeatedly: with a loop of 100, sample 250 lands on 50.
    for (std::size_t i = loop; i < samples.size(); ++i) samples[i % loop] += samples[i];
    samples.resize(loop);
}

void Track::fadeOut(double seconds) {
    const auto length = std::min(samples.size(), static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < length; ++i) {
        // Counts back from the end, so the very last sample becomes exactly 0.
        samples[samples.size() - 1 - i] *= static_cast<float>(static_cast<double>(i) / length);
    }
}

void Track::normalize(double peak) {
    float loudest = 0.0f;
    for (float value : samples) loudest = std::max(loudest, std::abs(value));
    // A silent track stays as it is; scaling it would divide by zero.
    if (loudest <= 0.0f) return;
    const auto scale = static_cast<float>(peak / loudest);
    for (float& value : samples) value *= scale;
}

std::vector<std::int16_t> Track::toPcm16() const {
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Clamping keeps the cast in range: 1.5 becomes 32767, and -1.0 becomes -32767.
        double value = std::clamp(static_cast<double>(samples[i]), -1.0, 1.0) * 32767.0;
        pcm[i] = static_cast<std::int16_t>(std::lround(value));
    }
    return pcm;
}

}  // namespace tt::tools
