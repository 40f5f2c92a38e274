/*
 * Plays sounds and music through the silent backend and through whatever AudioSystem::open
 * provides, then reads back the list of recorded plays. Each record holds the group, name, loop
 * flag and volume at the time of the call, which lets the tests check behaviour without listening.
 * Volumes are set per group in decibels, and a separate table checks their conversion to linear
 * gain. The tests of real files build their own input in a temporary folder and watch the log for
 * decoding failures.
 */
#include "platform/engine/audio/AudioSystem.h"

#include <cstdint>
#include <fstream>

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/CaseName.h"

namespace tt::platform {
namespace {

// A short mono 16-bit WAV of silence.
void writeWav(const std::filesystem::path& path) {
    // 2205 samples at 22050 per second last a tenth of a second and fill 4410 bytes at two bytes
    // each.
    const std::uint32_t rate = 22050;
    const std::uint32_t samples = 2205;
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the integer's bytes as they lie in memory, while WAV fields are
    // little-endian, so this relies on a little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    // The format fields follow in fixed order: PCM, one channel, sample rate, bytes per second,
    // bytes per sample frame, bits per sample. The rate times 2 and the 2 after it must change
    // together with the channel count or sample width.
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < samples; ++i) u16(0);
}

TEST(AudioSystem, SilentBackendRecordsWhatWasPlayed) {
    auto audio = AudioSystem::silent();
    ASSERT_TRUE(audio->isSilent());
    audio->setVolumeDb(AudioGroup::Music, -6.0f);
    audio->playMusic("music/theme.ogg");
    audio->playSound("sfx/pour.wav");
    audio->setVolumeDb(AudioGroup::Sound, -12.0f);
    audio->playSound("sfx/cap.wav");
    ASSERT_EQ(3u, audio->played().size());
    EXPECT_EQ(AudioGroup::Music, audio->played()[0].group);
    EXPECT_EQ("music/theme.ogg", audio->played()[0].name);
    EXPECT_TRUE(audio->played()[0].loop);
    EXPECT_FLOAT_EQ(-6.0f, audio->played()[0].volumeDb);
    EXPECT_EQ("sfx/pour.wav", audio->played()[1].name);
    // Still 0 dB: the music volume does not reach the sound group, and lowering the sound volume
    // after this play does not rewrite its record.
    EXPECT_FLOAT_EQ(0.0f, audio->played()[1].volumeDb);
    EXPECT_FLOAT_EQ(-12.0f, audio->played()[2].volumeDb);
    EXPECT_TRUE(audio->musicPlaying());
    audio->stopMusic();
    EXPECT_FALSE(audio->musicPlaying());
}

TEST(AudioSystem, HistoryKeepsTheNewestPlays) {
    auto audio = AudioSystem::silent();
    // 1500 plays overrun the history limit of 1024, so 476 have to go; the last name shows that
    // the newest play is not among them.
    for (int i = 0; i < 1500; ++i) audio->playSound("s" + std::to_string(i));
    EXPECT_EQ(1024u, audio->played().size());
    EXPECT_EQ("s1499", audio->played().back().name);
}

struct DbCase {
    float db;
    float gain;
};

class DecibelGain : public ::testing::TestWithParam<DbCase> {};

// The gain is 10 to the power of dB / 20, so -20 gives 0.1 and -6.0206 gives 0.5. Plain conversion
// of 12 dB would give about 3.98, but the expected 1 shows that gain is capped. At -80 the formula
// gives 0.0001, which the tolerance of 0.001 accepts as 0.
TEST_P(DecibelGain, MapsToLinearGain) {
    EXPECT_NEAR(GetParam().gain, AudioSystem::gainFromDb(GetParam().db), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecibelGain,
                         ::testing::Values(DbCase{0.0f, 1.0f}, DbCase{-6.0206f, 0.5f},
                                           DbCase{-20.0f, 0.1f}, DbCase{-80.0f, 0.0f},
                                           DbCase{-200.0f, 0.0f}, DbCase{12.0f, 1.0f}),
                         [](const auto& info) { return tt::test::caseName(info.param.db) + "dB"; });

TEST(AudioSystem, VolumesAreClampedAndNonFiniteValuesRefused) {
    auto audio = AudioSystem::silent();
    audio->setVolumeDb(AudioGroup::Sound, -500.0f);
    EXPECT_FLOAT_EQ(AudioSystem::kMinDb, audio->volumeDb(AudioGroup::Sound));
    audio->setVolumeDb(AudioGroup::Music, 20.0f);
    EXPECT_FLOAT_EQ(0.0f, audio->volumeDb(AudioGroup::Music));
    // The clamp above left the music at 0 dB, and NaN must leave it there. NaN fails ordinary
    // comparisons, so a clamp alone cannot be counted on to stop it.
    audio->setVolumeDb(AudioGroup::Music, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(0.0f, audio->volumeDb(AudioGroup::Music));
}

// With SDL_AUDIODRIVER=dummy (set for the tests) the mixer opens and really decodes files;
// elsewhere it may fall back to silence. Either way plays are recorded and nothing breaks.
TEST(AudioSystem, MixerPlaysFilesAndSkipsMissingOnes) {
    test::TempDir dir;
    writeWav(dir / "click.wav");
    auto audio = AudioSystem::open();
    ASSERT_TRUE(audio);
    audio->playSound(dir / "click.wav");
    audio->playSound(dir / "missing.wav");
    audio->playMusic(dir / "missing.ogg");
    audio->setVolumeDb(AudioGroup::Sound, AudioSystem::kMinDb);
    audio->playSound(dir / "click.wav");
    // All four calls are recorded, including the two for missing files and the one at the lowest
    // volume.
    EXPECT_EQ(4u, audio->played().size());
    audio->stopAllSounds();
}

TEST(AudioSystem, UndecodableFilesAreLoggedOnceByName) {
    test::TempDir dir;
    // Each file starts with the marker of its format but holds nothing decodable after it.
    std::ofstream(dir / "broken.wav") << "RIFF but not really";
    std::ofstream(dir / "broken.ogg") << "OggS nor this";
    test::LogCapture log;
    ASSERT_TRUE(log.ok());
    auto audio = AudioSystem::open();
    ASSERT_TRUE(audio);
    if (audio->isSilent()) GTEST_SKIP() << "no mixer: nothing is decoded";
    for (int i = 0; i < 3; ++i) {
        audio->playSound(dir / "broken.wav");
        audio->playMusic(dir / "broken.ogg");
    }
    audio->playSound(dir / "missing.wav");
    for (const char* name : {"broken.wav", "broken.ogg"})
        EXPECT_EQ(1u, log.count("sound " + (dir / name).string() + " cannot be played")) << name;
    // A file that is not there is passed over without its name reaching the log, unlike one that
    // fails to decode.
    EXPECT_EQ(0u, log.count("missing.wav"));
}

}  // namespace
}  // namespace tt::platform
