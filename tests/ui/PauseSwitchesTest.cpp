/*
 * Presses the switches of the pause panel and follows each press to three ends: the value in the
 * saves store, what the audio output plays or how loud it is, and the On or Off picture in the
 * row. The fixture builds the language objects first, then the app, the store and the audio
 * manager, and hands the last two to UIManager. A test opens the panel, steps frames until it is
 * up, and then presses.
 */
#include <memory>

#include <gtest/gtest.h>

#include "device/audio/AudioManager.h"
#include "localisation/LanguagePanel.h"
#include "localisation/LocalizeManager.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/scene/Node.h"
#include "platform/foundation/resources/Resources.h"
#include "platform/foundation/store/MemoryStore.h"
#include "platform/foundation/store/SqliteStore.h"
#include "play/view/GameSession.h"
#include "support/TempDir.h"
#include "ui/PausePanel.h"
#include "ui/UIManager.h"
#include "ui/UiText.h"

// The pause panel's switches on a real headless app and a real saves file, with the silent
// audio backend recording what would have been heard.
namespace tt::ui {
namespace {

platform::Resources shipped() {
    return platform::Resources(std::filesystem::path(TT_SOURCE_DIR) / "resources");
}

class PauseSwitches : public ::testing::Test {
protected:
    void SetUp() override {
        // The bridge is built on the manager, so it comes second. Both exist before the first
        // panel is built.
        localize = std::make_unique<localisation::LocalizeManager>(settings, shipped(),
                                                                   localisation::Language::English);
        texts = std::make_unique<LocalizeBridge>(*localize);
        platform::AppOptions options;
        options.headless = true;
        // With a fixed step, a number of frames stands for the same stretch of time on every
        // machine, which lets the tests wait by counting frames.
        options.fixedStep = true;
        options.width = 360;
        options.height = 640;
        app = std::make_unique<platform::Application>(options);
        // A failed ASSERT in SetUp makes the test framework skip the test body, so the tests need
        // not check app or store again.
        ASSERT_TRUE(app->start()) << app->error();
        store = platform::SqliteStore::open(dir / "saves.db");
        ASSERT_TRUE(store);
        audio = std::make_unique<device::AudioManager>(*store, *output, shipped());
        ScreenServices services;
        services.store = store.get();
        services.audio = audio.get();
        ui = std::make_unique<UIManager>(app->scene(), &app->target().textures(), services);
        ui->StartPlaying();
    }
    void TearDown() override {
        // The UI goes before the app whose scene it was built in, and the bridge before the
        // manager that it refers to.
        ui.reset();
        app.reset();
        texts.reset();
        localize.reset();
    }

    void openPause() {
        ui->ActiveSettingPanel(false);
        // Gives the pop-up time to scale in before a switch is pressed.
        frames(30);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app->step();
    }
    // The switch of a row ("Music", "Sound", "Vibration") or a button of the panel.
    platform::Node* under(std::string_view row, std::string_view child = {}) {
        // The row is searched at any depth first and the child then inside that row, because the
        // rows share the child name "Switch".
        platform::Node* n = ui->SettingsPanelUI()->node().findInDescendants(row);
        return n && !child.empty() ? n->find(child) : n;
    }
    bool press(std::string_view row, std::string_view child = {}) {
        platform::Node* n = under(row, child);
        auto* button = n ? n->getComponent<platform::Button>() : nullptr;
        // A missing row or button gives false and not a crash, so the caller's ASSERT_TRUE names
        // the press that failed.
        return button && button->click();
    }
    bool showsOn(std::string_view row) {
        platform::Node* on = under(row, "Switch")->find("On");
        platform::Node* off = under(row, "Switch")->find("Off");
        // The two pictures must disagree. Looking at On alone would miss a row that shows both.
        EXPECT_NE(on->activeSelf(), off->activeSelf());
        return on->activeSelf();
    }

    // The order of these members matters. They are destroyed from the bottom up, so the audio
    // manager goes before the output and the store that it was given, and the store goes before
    // its folder.
    tt::test::TempDir dir;
    platform::MemoryStore settings;  // the language choice
    std::unique_ptr<localisation::LocalizeManager> localize;
    std::unique_ptr<LocalizeBridge> texts;
    std::unique_ptr<platform::Application> app;
    std::unique_ptr<platform::SqliteStore> store;
    std::unique_ptr<platform::AudioSystem> output = platform::AudioSystem::silent();
    std::unique_ptr<device::AudioManager> audio;
    std::unique_ptr<UIManager> ui;
};

TEST_F(PauseSwitches, SoundOffIsStoredAndThenNoClipIsPlayed) {
    play::EngineSounds sounds(output.get(), shipped());
    sounds.UseAudioManager(audio.get());
    sounds.PlaySelect();
    ASSERT_EQ(1u, output->played().size());  // heard while the sound is on

    openPause();
    EXPECT_TRUE(showsOn("Sound"));
    // Drops the sound played above, so the counts below start from the press on the switch.
    output->clearHistory();
    ASSERT_TRUE(press("Sound", "Switch"));
    EXPECT_FALSE(showsOn("Sound"));
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_FLOAT_EQ(0.0f, store->getFloat(device::AudioManager::KEY_SOUND, -1.0f));
    // The switch's own click is still heard, then nothing more.
    ASSERT_EQ(1u, output->played().size());
    EXPECT_NE(std::string::npos, output->played()[0].name.find("click"));
    const std::size_t before = output->played().size();
    ASSERT_TRUE(press("Music", "Switch"));  // other buttons click silently now

    // This list belongs to the sounds object and still holds entries from before the switch;
    // output keeps its own history.
    sounds.played.clear();
    sounds.PlayPour(99);  // clamped to the longest clip, still not heard
    sounds.PlaySelect();
    sounds.PlayUndo();
    sounds.PlayExtraTube();
    audio->PlayAudioClick();
    EXPECT_FALSE(audio->PlaySoundEffect("coin"));
    EXPECT_EQ(before, output->played().size());
    EXPECT_TRUE(sounds.played.empty());

    // Switched back on, the next pour is heard again, the longest clip for a long pour.
    ASSERT_TRUE(press("Sound", "Switch"));
    EXPECT_FLOAT_EQ(1.0f, store->getFloat(device::AudioManager::KEY_SOUND, -1.0f));
    sounds.PlayPour(99);
    ASSERT_EQ((std::vector<std::string>{"pour_7"}), sounds.played);
    // Only the newest entry is looked at, since the history still holds the earlier clips.
    EXPECT_NE(std::string::npos, output->played().back().name.find("pour_7"));
}

// Covers storing and reading back: the panel is closed, one value is changed behind its back, and
// the reopened panel must show the stored state and not the one it last drew.
TEST_F(PauseSwitches, MusicAndVibrationSwitchesAreStoredAndShownWhenReopened) {
    openPause();
    EXPECT_TRUE(showsOn("Music"));
    EXPECT_TRUE(showsOn("Vibration"));
    ASSERT_TRUE(press("Music", "Switch"));
    ASSERT_TRUE(press("Vibration", "Switch"));
    EXPECT_FLOAT_EQ(0.0f, store->getFloat(device::AudioManager::KEY_MUSIC, -1.0f));
    // Volume 0 has no finite value in decibels, so silence is expressed as the fixed floor of -60.
    EXPECT_FLOAT_EQ(-60.0f, output->volumeDb(platform::AudioGroup::Music));
    // This key is stored the other way round from the volumes: 1 means vibration is off, and
    // switching it back on removes the key, as checked below. A missing key therefore means on.
    EXPECT_EQ(1, store->getInt(device::AudioManager::KEY_VIBRATION, 0));
    EXPECT_FALSE(audio->Vibrate());

    ASSERT_TRUE(press("ButtonResume"));
    frames(40);
    EXPECT_FALSE(ui->IsShown("SettingsPanel"));
    // Someone else switched the music back on meanwhile: the panel shows what is stored.
    audio->SetMusicVolumn(1.0f);
    openPause();
    EXPECT_TRUE(showsOn("Music"));
    EXPECT_FALSE(showsOn("Vibration"));
    ASSERT_TRUE(press("Vibration", "Switch"));
    EXPECT_FALSE(store->has(device::AudioManager::KEY_VIBRATION));
    EXPECT_TRUE(showsOn("Vibration"));
}

TEST_F(PauseSwitches, TheLanguageButtonOpensTheLanguageScreenAbove) {
    openPause();
    EXPECT_EQ(0, ui->buildCount("LanguagePanel"));
    ASSERT_TRUE(press("ButtonLanguage"));
    frames(20);
    auto* language = ui->Panel<localisation::LanguagePanel>("LanguagePanel");
    ASSERT_NE(nullptr, language);
    EXPECT_TRUE(language->isOpen());
    EXPECT_TRUE(ui->IsShown("SettingsPanel"));  // still there under it
    language->buttonOk->click();
    // No frame is stepped after the click, so isOpen has to turn false at once and not when an
    // animation ends.
    EXPECT_FALSE(language->isOpen());
    // Opened again, the same screen comes back.
    ASSERT_TRUE(press("ButtonLanguage"));
    // The pointer from the first opening is used again, which holds because closing hides the
    // screen and does not destroy it.
    EXPECT_TRUE(language->isOpen());
    EXPECT_EQ(1, ui->buildCount("LanguagePanel"));
}

}  // namespace
}  // namespace tt::ui
