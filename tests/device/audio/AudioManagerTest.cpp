/*
 * Checks that volumes and the vibration switch pass from a key-value store through the audio
 * manager to its mixer and on to the output's groups, in decibels. The fixture has an in-memory
 * store and a silent output that records what was played, so starts can be counted without sound.
 * Stored values are applied when make() builds the manager, so a test that needs a saved volume
 * writes it first. Other tests cover the clip list, mixer snapshots that move over time, and
 * settings kept in SQLite.
 */
#include "device/audio/AudioManager.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "device/audio/AudioSnapActive.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/scene/Scene.h"
#include "platform/foundation/store/MemoryStore.h"
#include "platform/foundation/store/SqliteStore.h"
#include "support/TempDir.h"
#include "support/CaseName.h"

namespace tt::device {
namespace {

std::filesystem::path shippedResources() {
    return std::filesystem::path(TT_SOURCE_DIR) / "resources";
}

class AudioManagerTest : public ::testing::Test {
protected:
    void make() {
        // Destroys the old manager before the new one is built, so that two never share the store
        // and the output.
        manager.reset();
        manager =
            std::make_unique<AudioManager>(store, *output, platform::Resources(shippedResources()));
    }
    // Counts starts, not tracks: music that is started again is counted again.
    int musicStarts() const {
        int n = 0;
        for (const auto& record : output->played())
            n += record.group == platform::AudioGroup::Music ? 1 : 0;
        return n;
    }

    platform::MemoryStore store;
    std::unique_ptr<platform::AudioSystem> output = platform::AudioSystem::silent();
    // Declared last and so destroyed first, since it works on the store and the output above.
    std::unique_ptr<AudioManager> manager;
};

TEST_F(AudioManagerTest, FreshInstallStoresFullVolumesAndLeavesVibrationOn) {
    make();
    // The fallback of -1 is no valid volume, so a missing key cannot pass for a stored one.
    EXPECT_FLOAT_EQ(1.0f, store.getFloat(AudioManager::KEY_MUSIC, -1.0f));
    EXPECT_FLOAT_EQ(1.0f, store.getFloat(AudioManager::KEY_SOUND, -1.0f));
    EXPECT_TRUE(manager->CheckOnVibration());
    EXPECT_FALSE(store.has(AudioManager::KEY_VIBRATION));
    EXPECT_FLOAT_EQ(0.0f, *manager->audioMixer().GetFloat("Music"));
    EXPECT_FLOAT_EQ(0.0f, output->volumeDb(platform::AudioGroup::Sound));
}

struct StoredCase {
    float stored;
    float musicDb;
};

class StoredVolume : public AudioManagerTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredVolume, IsAppliedInDecibelsAtStart) {
    store.setFloat(AudioManager::KEY_MUSIC, GetParam().stored);
    make();
    EXPECT_NEAR(GetParam().musicDb, *manager->audioMixer().GetFloat("Music"), 0.01);
    EXPECT_NEAR(GetParam().musicDb, output->volumeDb(platform::AudioGroup::Music), 0.01);
    // Holds for the stored 3 and -2 as well: the getter clamps what it reads to the range 0 to 1.
    EXPECT_GE(manager->GetMusicVolumn(), 0.0f);
    EXPECT_LE(manager->GetMusicVolumn(), 1.0f);
}

// The level is 20 * log10(volume), so 0.5 gives -6.02 dB. A stored 3 is cut to 1, which is 0 dB,
// and -2 is cut to silence at -60.
INSTANTIATE_TEST_SUITE_P(Cases, StoredVolume,
                         ::testing::Values(StoredCase{1.0f, 0.0f}, StoredCase{0.5f, -6.02f},
                                           StoredCase{0.0f, -60.0f}, StoredCase{3.0f, 0.0f},
                                           StoredCase{-2.0f, -60.0f}),
                         [](const auto& info) {
                             return "stored_" + tt::test::caseName(info.param.stored);
                         });

struct DbCase {
    float volume;
    float db;
};

class VolumeToDb : public ::testing::TestWithParam<DbCase> {};

TEST_P(VolumeToDb, ClampsToMinusSixty) {
    EXPECT_NEAR(GetParam().db, AudioManager::volumeToDb(GetParam().volume), 0.01);
}

// 0.001 lands exactly on the floor of -60 dB; 0.0001 would be -80 and is raised to it. Zero,
// negative values and NaN have no usable logarithm and give the floor too.
INSTANTIATE_TEST_SUITE_P(Cases, VolumeToDb,
                         ::testing::Values(DbCase{1.0f, 0.0f}, DbCase{0.5f, -6.02f},
                                           DbCase{0.1f, -20.0f}, DbCase{0.001f, -60.0f},
                                           DbCase{0.0001f, -60.0f}, DbCase{0.0f, -60.0f},
                                           DbCase{-1.0f, -60.0f}, DbCase{2.0f, 0.0f},
                                           DbCase{std::nanf(""), -60.0f}),
                         [](const auto& info) {
                             return "volume_" + tt::test::caseName(info.param.volume);
                         });

TEST_F(AudioManagerTest, MusicSwitchedOffStoresZeroAndSilencesTheGroup) {
    make();
    manager->SetMusicVolumn(0.0f);
    EXPECT_FLOAT_EQ(0.0f, store.getFloat(AudioManager::KEY_MUSIC, -1.0f));
    EXPECT_FLOAT_EQ(-60.0f, *manager->audioMixer().GetFloat("Music"));
    EXPECT_FLOAT_EQ(0.0f, *manager->audioMixer().GetFloat("Sound"));
    // Applying without storing.
    manager->SetSound(0.5f);
    // Still the 1.0 written when the manager was built: SetSound changes the group and leaves the
    // store alone.
    EXPECT_FLOAT_EQ(1.0f, store.getFloat(AudioManager::KEY_SOUND, -1.0f));
    EXPECT_NEAR(-6.02f, output->volumeDb(platform::AudioGroup::Sound), 0.01);
    // A volume that is not a number is the default.
    manager->SetSoundVolumn(std::nanf(""));
    EXPECT_FLOAT_EQ(1.0f, manager->GetSoundVolumn());
    store.remove(AudioManager::KEY_SOUND);
    // The getter reads the store and takes a missing key as 0, so full volume on a fresh install
    // depends on the value written at construction.
    EXPECT_FLOAT_EQ(0.0f, manager->GetSoundVolumn());
}

TEST_F(AudioManagerTest, MenuMusicIsNotRestartedButComesBackAfterGameplay) {
    make();
    manager->PlayMusicMain();
    manager->PlayMusicMain();
    EXPECT_EQ(1, musicStarts());
    EXPECT_TRUE(manager->isPlayingMainMusic());
    manager->PlayMusicGamePlay();
    EXPECT_FALSE(manager->isPlayingMainMusic());
    EXPECT_TRUE(manager->audioGamePlay().playing);
    EXPECT_FALSE(manager->audioMain().playing);
    manager->PlayMusicMain();
    // Three starts: the menu music, the gameplay music and the menu music again. The repeated call
    // at the beginning added none.
    EXPECT_EQ(3, musicStarts());
    EXPECT_FALSE(manager->audioGamePlay().playing);
    EXPECT_NE(std::string::npos, output->currentMusicName().find("Sound/music.wav"));
}

TEST_F(AudioManagerTest, EffectsAndClickPlayTheShippedClips) {
    make();
    // The variant is counted from zero, so 2 plays pour_3.wav. With seven variants the last valid
    // number is 6, and 7 is refused below.
    EXPECT_TRUE(manager->PlaySoundEffect("pour", 2));
    EXPECT_TRUE(manager->PlaySoundEffect("pour", 2));  // overlapping is fine
    manager->PlayAudioClick();
    EXPECT_FALSE(manager->PlaySoundEffect("pour", 7));
    EXPECT_FALSE(manager->PlaySoundEffect("nothing"));
    // Two pours and the click; the refused calls leave no record. The click is not counted among
    // the effect source's starts, which stay at 2.
    ASSERT_EQ(3u, output->played().size());
    EXPECT_NE(std::string::npos, output->played()[0].name.find("Sound/pour_3.wav"));
    EXPECT_NE(std::string::npos, output->played()[2].name.find("Sound/click.wav"));
    EXPECT_EQ(2, manager->audioSoundEffect().starts);
    EXPECT_EQ(7, manager->soundClips().variants("pour"));
}

// The key works in reverse: switching vibration off stores a 1, and switching it on removes the
// key. A refused Vibrate() does not add to the count, so three calls give 2.
TEST_F(AudioManagerTest, VibrationSwitchIsThePresenceOfTheKey) {
    make();
    EXPECT_TRUE(manager->Vibrate());
    manager->SetVibration(false);
    EXPECT_EQ(1, store.getInt(AudioManager::KEY_VIBRATION, 0));
    EXPECT_FALSE(manager->CheckOnVibration());
    EXPECT_FALSE(manager->Vibrate());
    manager->SetVibration(true);
    EXPECT_FALSE(store.has(AudioManager::KEY_VIBRATION));
    EXPECT_TRUE(manager->Vibrate());
    EXPECT_EQ(2, manager->vibrationCount());
}

struct ClipCase {
    const char* json;
    const char* name;
    int variants;
};

class ParseClips : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ParseClips, KeepsOnlySoundResources) {
    SoundClips clips = SoundClips::parse(GetParam().json, "test");
    EXPECT_EQ(GetParam().variants, clips.variants(GetParam().name));
}

// In the list for "pour" the number 3 and the path with ".." are dropped, leaving 2 of 4 entries.
// Beginning with Sound/ is not enough when the path climbs out again, and text that is not JSON
// gives an empty set of clips instead of an exception.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseClips,
    ::testing::Values(ClipCase{R"({"click": "Sound/click"})", "click", 1},
                      ClipCase{R"({"pour": ["Sound/a", "Sound/b", 3, "Sound/../x"]})", "pour", 2},
                      ClipCase{R"({"click": "Music/click"})", "click", 0},
                      ClipCase{R"({"click": "Sound/../../etc/passwd"})", "click", 0},
                      ClipCase{R"({"groups": {"Music": ["Sound/music"]}})", "groups", 0},
                      ClipCase{R"(not json)", "click", 0}),
    [](const auto& info) { return tt::test::caseName(info.param.json); });

TEST(AudioMixerTest, SnapshotsMoveTheExposedParametersOverTime) {
    auto output = platform::AudioSystem::silent();
    AudioMixer mixer(output.get());
    EXPECT_FALSE(mixer.SetFloat("Reverb", -3.0f));
    EXPECT_FALSE(mixer.SetFloat("Music", std::nanf("")));
    AudioMixerSnapshot quiet{"Quiet", {{"Music", -20.0f}, {"Reverb", -5.0f}}};
    mixer.TransitionTo(quiet, 1.0f);
    // Half of the one-second move from 0 to -20 dB, so a linear course stands at -10.
    mixer.advance(0.5f);
    EXPECT_NEAR(-10.0f, *mixer.GetFloat("Music"), 0.001);
    EXPECT_NEAR(-10.0f, output->volumeDb(platform::AudioGroup::Music), 0.001);
    // Far more time than is left: the value must stop at its target and not run past it.
    mixer.advance(5.0f);
    EXPECT_FALSE(mixer.transitioning());
    EXPECT_FLOAT_EQ(-20.0f, *mixer.GetFloat("Music"));
    EXPECT_EQ(std::nullopt, mixer.GetFloat("Reverb"));
    // With a duration of zero the value is set at once, without a call to advance.
    mixer.TransitionTo({"Loud", {{"Sound", -3.0f}}}, 0.0f);
    EXPECT_FLOAT_EQ(-3.0f, *mixer.GetFloat("Sound"));
}

TEST_F(AudioManagerTest, SnapActiveMovesTheMixerWhileShownAndLandsWhenHidden) {
    make();
    platform::Scene scene;
    platform::Node& node = scene.createNode("Pause");
    // Hidden while it is set up, because showing the node starts the transition and the snapshot
    // and time must be in place by then.
    node.setActive(false);
    auto& snap = node.addComponent<AudioSnapActive>();
    snap.snapshot = AudioMixerSnapshot{"Paused", {{"Music", -30.0f}}};
    snap.time = 1.0f;
    node.setActive(true);
    for (int i = 0; i < 6; ++i) scene.frame(0.1);
    const float halfway = *manager->audioMixer().GetFloat("Music");
    EXPECT_LT(halfway, -5.0f);
    EXPECT_GT(halfway, -30.0f);
    // Hiding the node in mid-move does not stop the mixer halfway; it jumps to the snapshot's end
    // value.
    node.setActive(false);
    EXPECT_FLOAT_EQ(-30.0f, *manager->audioMixer().GetFloat("Music"));

    // Two shown at once: the later one drives the mixer, at its own pace.
    platform::Node& other = scene.createNode("Menu");
    other.setActive(false);
    auto& back = other.addComponent<AudioSnapActive>();
    back.snapshot = AudioMixerSnapshot{"Menu", {{"Music", 0.0f}}};
    back.time = 1.0f;
    node.setActive(true);
    other.setActive(true);
    for (int i = 0; i < 5; ++i) scene.frame(0.1);
    // Five frames of 0.1 s are half of the move from -30 to 0 dB. One frame is worth 3 dB, so the
    // tolerance is about half a frame.
    EXPECT_NEAR(-15.0f, *manager->audioMixer().GetFloat("Music"), 1.6f);
    node.setActive(false);  // not the running one: leaves it alone
    EXPECT_TRUE(manager->audioMixer().transitioning());
}

}  // namespace
}  // namespace tt::device

namespace tt::device {
namespace {

TEST(AudioManagerSaves, SwitchesSurviveARestartInARealStore) {
    tt::test::TempDir dir;
    auto output = platform::AudioSystem::silent();
    {
        auto store = platform::SqliteStore::open(dir / "saves.db");
        ASSERT_TRUE(store);
        // Declared after the store and so destroyed before it. The end of this block closes both,
        // and the second half can then rely only on what is in the file.
        AudioManager manager(*store, *output, platform::Resources(shippedResources()));
        manager.SetMusicVolumn(0.25f);
        manager.SetSoundVolumn(0.0f);
        manager.SetVibration(false);
    }
    auto store = platform::SqliteStore::open(dir / "saves.db");
    ASSERT_TRUE(store);
    AudioManager manager(*store, *output, platform::Resources(shippedResources()));
    EXPECT_FLOAT_EQ(0.25f, manager.GetMusicVolumn());
    // 20 * log10(0.25) is -12.04 dB. The mixer belongs to the new manager, so the value must have
    // come from the saved volume.
    EXPECT_NEAR(-12.04f, *manager.audioMixer().GetFloat("Music"), 0.01);
    EXPECT_FLOAT_EQ(-60.0f, output->volumeDb(platform::AudioGroup::Sound));
    EXPECT_FALSE(manager.CheckOnVibration());
}

}  // namespace
}  // namespace tt::device
