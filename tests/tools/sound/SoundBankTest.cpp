/*
 * Checks the synthesised sound clips and the WAV code that stores them. The bank is generated
 * twice in memory to show that it repeats, then written to a temporary directory and compared with
 * the clips kept in the resources folder. A change to the synthesiser therefore fails here until
 * those clips are written again.
 */
#include "tools/sound/SoundBank.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "tools/sound/Wav.h"

namespace tt::tools {
namespace {

// Built from the source directory set at compile time, so the tests do not depend on where they
// are started.
const std::filesystem::path kSoundDir =
    std::filesystem::path(TT_SOURCE_DIR) / "resources" / "Sound";

TEST(SoundBank, SameCallsGiveTheSameSamples) {
    auto first = makeSoundBank(3);
    auto second = makeSoundBank(3);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].name, second[i].name);
        EXPECT_EQ(first[i].samples, second[i].samples) << first[i].name;
    }
}

TEST(SoundBank, ClipsAreNamedForTheirUseAndPoursLastAsLongAsThePour) {
    auto clips = makeSoundBank();
    auto names = soundClipNames();
    ASSERT_EQ(clips.size(), names.size());
    for (std::size_t i = 0; i < clips.size(); ++i) {
        EXPECT_EQ(clips[i].name, names[i]);
        EXPECT_FALSE(clips[i].samples.empty()) << names[i];
        EXPECT_EQ(clips[i].group, names[i] == "music" ? "Music" : "Sound");
    }
    for (int units = 1; units <= kDefaultMaxPour; ++units) {
        // Pour clips come first in the bank, with the clip for n units at index n - 1. Each lasts
        // at least one second per unit, so pour_3 needs three times the sample rate in samples.
        const auto& clip = clips[static_cast<std::size_t>(units - 1)];
        EXPECT_EQ(clip.name, "pour_" + std::to_string(units));
        EXPECT_GE(clip.samples.size(), static_cast<std::size_t>(units * kSoundSampleRate))
            << clip.name;
    }
}

// resources/Sound is what `tubes synth-sounds --out resources/Sound` writes. The samples are
// compared with a hair of tolerance: another maths library may round a sine differently.
TEST(SoundBank, CommittedClipsAreWhatTheSynthesiserWrites) {
    test::TempDir dir;
    auto written = writeSoundBank(dir.path(), kDefaultMaxPour);
    ASSERT_TRUE(written);
    std::uintmax_t committedBytes = 0;
    for (const auto& name : soundClipNames()) {
        SCOPED_TRACE(name);
        auto committed = readFileBytes(kSoundDir / (name + ".wav"));
        auto fresh = readFileBytes(dir / (name + ".wav"));
        ASSERT_TRUE(committed) << "missing; run: tubes synth-sounds --out resources/Sound";
        ASSERT_TRUE(fresh);
        committedBytes += committed->size();
        std::string error;
        // Both files are decoded before comparing, because a rounding difference would already
        // make their raw bytes unequal.
        auto old = decodeWav(*committed, &error);
        ASSERT_TRUE(old) << error;
        auto now = decodeWav(*fresh, &error);
        ASSERT_TRUE(now) << error;
        EXPECT_EQ(old->sampleRate, kSoundSampleRate);
        EXPECT_EQ(old->channels, 1);
        // Must stop the test when the lengths differ, as the loop below indexes both clips with
        // one counter.
        ASSERT_EQ(old->samples.size(), now->samples.size());
        // The 16-bit samples are subtracted as int, so even the largest gap of 65535 does not
        // overflow.
        int worst = 0;
        for (std::size_t i = 0; i < old->samples.size(); ++i)
            worst = std::max(worst, std::abs(old->samples[i] - now->samples[i]));
        EXPECT_LE(worst, 2);
    }
    auto manifest = readFileBytes(kSoundDir / "sounds.json");
    ASSERT_TRUE(manifest);
    // The manifest is text and gets no tolerance: it must match character for character.
    EXPECT_EQ(std::string(manifest->begin(), manifest->end()), soundManifest(kDefaultMaxPour));
    EXPECT_LT(committedBytes, 3u * 1024u * 1024u);
}

TEST(Wav, RoundTripsSamplesAndRefusesWhatItCannotPlay) {
    // Includes both ends of the 16-bit range, where a wrong sign or scale would show.
    std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 1234};
    auto bytes = encodeWav(samples, 22050);
    // A 44-byte header and two bytes per sample: 56 bytes for these six.
    EXPECT_EQ(bytes.size(), 44u + 2u * samples.size());
    auto wav = decodeWav(bytes);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->samples, samples);
    EXPECT_EQ(wav->sampleRate, 22050);

    auto eightBit = bytes;
    // Byte 34 of the header holds the bits per sample, and byte 20 below holds the format, where 1
    // is PCM and 3 is floating point.
    eightBit[34] = 8;
    auto notPcm = bytes;
    notPcm[20] = 3;
    auto cut = bytes;
    // Keeps the header and 6 of the 12 sample bytes, so the header announces more data than there
    // is.
    cut.resize(50);
    const std::pair<const char*, std::vector<std::uint8_t>> bad[] = {
        {"empty", {}},       {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
        {"8-bit", eightBit}, {"float", notPcm},
        {"cut short", cut},
    };
    for (const auto& [what, data] : bad) EXPECT_FALSE(decodeWav(data)) << what;
}

}  // namespace
}  // namespace tt::tools
