/*
 * Presses the settings screen's switches and buttons and compares three things: what the panel
 * shows, what the saves file holds and what the audio output received. The managers for audio and
 * data share one store, and the panel reads its switches from them when it is shown, so several
 * tests change a value behind its back and reopen it. Presses take effect at once, but sliding and
 * closing need frames, so the tests step the app by hand. The language choice lives in a separate
 * memory store and therefore never appears in the saved entries.
 */
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "device/audio/AudioManager.h"
#include "economy/DataManager.h"
#include "localisation/LanguagePanel.h"
#include "localisation/LocalizeManager.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/foundation/resources/Resources.h"
#include "platform/foundation/store/MemoryStore.h"
#include "platform/foundation/store/SqliteStore.h"
#include "play/view/GameSession.h"
#include "support/TempDir.h"
#include "ui/SettingsPanel.h"
#include "ui/UIManager.h"
#include "ui/UiText.h"

// The settings screen's switches and buttons on a real headless app and a real saves file,
// with the silent audio backend recording what would have been heard.
namespace tt::ui {
namespace {

// Reads the resources folder of the source tree, so the tests run on the real texts and sound
// clips.
platform::Resources shipped() {
    return platform::Resources(std::filesystem::path(TT_SOURCE_DIR) / "resources");
}

class SettingsScreen : public ::testing::Test {
protected:
    // The order follows the dependencies: the app supplies the scene, the store feeds the audio
    // and data managers, and the UIManager comes last because it is given pointers to all of them.
    void SetUp() override {
        localize = std::make_unique<localisation::LocalizeManager>(settings, shipped(),
                                                                   localisation::Language::English);
        texts = std::make_unique<LocalizeBridge>(*localize);
        platform::AppOptions options;
        options.headless = true;
        // Each step then advances the clock by the same amount, 1/60 s, so a frame count stands
        // for an exact time: 30 frames are half a second.
        options.fixedStep = true;
        options.width = 360;
        options.height = 640;
        app = std::make_unique<platform::Application>(options);
        ASSERT_TRUE(app->start()) << app->error();
        store = platform::SqliteStore::open(dir / "saves.db");
        ASSERT_TRUE(store);
        audio = std::make_unique<device::AudioManager>(*store, *output, shipped());
        data = std::make_unique<economy::DataManager>(*store);
        ScreenServices services;
        services.store = store.get();
        services.audio = audio.get();
        services.data = data.get();
        ui = std::make_unique<UIManager>(app->scene(), &app->target().textures(), services);
        ui->StartPlaying();
    }
    // The ui goes first, while the scene, data and texts it was built on still exist. What is not
    // reset here falls in reverse order of declaration: audio before the output and the store it
    // refers to, and the store before the directory holding its file.
    void TearDown() override {
        ui.reset();
        data.reset();
        app.reset();
        texts.reset();
        localize.reset();
    }

    void openPause() {
        ui->ActiveSettingPanel(false);
        frames(30);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app->step();
    }
    // The switch of a row ("Music", "Sound", "Vibration") or a button of the panel.
    platform::Node* under(std::string_view row, std::string_view child = {}) {
        platform::Node* n = ui->SettingsPanelUI()->node().findInDescendants(row);
        // Without a child name the row node itself is returned; a missing row or child gives null.
        return n && !child.empty() ? n->find(child) : n;
    }
    // Returns false when the node or its Button is missing or the click is refused, so callers
    // assert on it. No frame is stepped, so what follows sees the state right after the tap.
    bool press(std::string_view row, std::string_view child = {}) {
        platform::Node* n = under(row, child);
        auto* button = n ? n->getComponent<platform::Button>() : nullptr;
        return button && button->click();
    }
    // Besides returning the state, this checks that the switch agrees with itself: exactly one of
    // the two texts is active, and the background and OnText match isOn().
    bool showsOn(std::string_view row) {
        platform::Node* sw = under(row, "Switch");
        auto* toggle = sw->getComponent<ChildStatInSettingPanel>();
        EXPECT_NE(sw->find("OnText")->activeSelf(), sw->find("OffText")->activeSelf());
        EXPECT_EQ(sw->find("BgOn")->activeSelf(), toggle->isOn());
        EXPECT_EQ(sw->find("OnText")->activeSelf(), toggle->isOn());
        return toggle->isOn();
    }
    SettingsPanel& panel() { return *ui->SettingsPanelUI(); }
    // Flattens the saves into "key=value" strings, so comparing two snapshots reveals an added,
    // removed or changed entry.
    std::vector<std::string> stored() const {
        std::vector<std::string> all;
        for (const auto& e : store->entries()) {
            all.push_back(e.key + "=" +
                          std::visit([](const auto& v) {
                              // The branch has to be chosen at compile time, since std::to_string
                              // does not accept a std::string and a plain if would not compile for
                              // that alternative.
                              if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                                  return v;
                              else
                                  return std::to_string(v);
                          }, e.value));
        }
        return all;
    }

    tt::test::TempDir dir;
    platform::MemoryStore settings;  // the language choice
    std::unique_ptr<localisation::LocalizeManager> localize;
    std::unique_ptr<LocalizeBridge> texts;
    std::unique_ptr<platform::Application> app;
    std::unique_ptr<platform::SqliteStore> store;
    std::unique_ptr<platform::AudioSystem> output = platform::AudioSystem::silent();
    std::unique_ptr<device::AudioManager> audio;
    std::unique_ptr<economy::DataManager> data;
    std::unique_ptr<UIManager> ui;
};

TEST_F(SettingsScreen, AFreshInstallShowsEverySwitchOnAndOpeningStoresNothing) {
    // Taken after SetUp, so anything the managers may have written while being built does not
    // count against the panel.
    const auto before = stored();
    openPause();
    for (const char* row : {"Music", "Sound", "Vibration", "Tops"}) EXPECT_TRUE(showsOn(row)) << row;
    EXPECT_EQ(before, stored());
    // Setting the switches to their stored state on opening must not sound like a tap.
    EXPECT_TRUE(output->played().empty());
    // Shown again after a close, it still stores nothing.
    ASSERT_TRUE(press("ButtonContinue"));
    frames(30);
    ui->ActiveSettingPanel(true);
    frames(30);
    EXPECT_EQ(before, stored());
}

TEST_F(SettingsScreen, SoundOffIsSilentAndSoundOnClicks) {
    // Shares the output with the audio manager, so game sounds and button clicks arrive in one
    // history.
    play::EngineSounds sounds(output.get(), shipped());
    sounds.UseAudioManager(audio.get());
    sounds.PlaySelect();
    ASSERT_EQ(1u, output->played().size());  // heard while the sound is on

    openPause();
    EXPECT_TRUE(showsOn("Sound"));
    output->clearHistory();
    ASSERT_TRUE(press("Sound", "Switch"));
    EXPECT_FALSE(showsOn("Sound"));
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_FLOAT_EQ(0.0f, store->getFloat(device::AudioManager::KEY_SOUND, -1.0f));
    // Switched off: not even the switch's own click.
    EXPECT_TRUE(output->played().empty());
    ASSERT_TRUE(press("Music", "Switch"));  // other buttons click silently now

    // This list is separate from the output's history and still holds the select sound from the
    // start of the test.
    sounds.played.clear();
    sounds.PlayPour(99);  // clamped to the longest clip, still not heard
    sounds.PlaySelect();
    sounds.PlayUndo();
    sounds.PlayExtraTube();
    audio->PlayAudioClick();
    EXPECT_FALSE(audio->PlaySoundEffect("coin"));
    EXPECT_TRUE(output->played().empty());
    // Muted sounds are left out of this list as well, not just kept from the output.
    EXPECT_TRUE(sounds.played.empty());

    // Switched back on: one click, then the next pour is heard, the longest clip for a long pour.
    ASSERT_TRUE(press("Sound", "Switch"));
    EXPECT_FLOAT_EQ(1.0f, store->getFloat(device::AudioManager::KEY_SOUND, -1.0f));
    // Exactly one entry: the setting is already on by the time the click is played, and the silent
    // calls before it were not queued up.
    ASSERT_EQ(1u, output->played().size());
    EXPECT_NE(std::string::npos, output->played()[0].name.find("click"));
    sounds.PlayPour(99);
    ASSERT_EQ((std::vector<std::string>{"pour_7"}), sounds.played);
    EXPECT_NE(std::string::npos, output->played().back().name.find("pour_7"));
}

TEST_F(SettingsScreen, MusicAndVibrationSwitchesAreStoredAndShownWhenReopened) {
    openPause();
    EXPECT_TRUE(showsOn("Music"));
    EXPECT_TRUE(showsOn("Vibration"));
    ASSERT_TRUE(press("Music", "Switch"));
    ASSERT_TRUE(press("Vibration", "Switch"));
    EXPECT_FLOAT_EQ(0.0f, store->getFloat(device::AudioManager::KEY_MUSIC, -1.0f));
    // Music off is a group volume of -60 dB, applied together with the stored 0.
    EXPECT_FLOAT_EQ(-60.0f, output->volumeDb(platform::AudioGroup::Music));
    // Vibration is stored the other way round from music and sound: 1 means off, and switching it
    // back on removes the key instead of writing a 0. A missing key therefore reads as on.
    EXPECT_EQ(1, store->getInt(device::AudioManager::KEY_VIBRATION, 0));
    EXPECT_FALSE(audio->Vibrate());

    ASSERT_TRUE(press("ButtonContinue"));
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

// The subscriber reads showTops() inside the event, so the new value must be in place before the
// event is raised. No frame passes between press and check, which proves that the board is told
// during the tap: 1 call with 0, then a second one after switching back.
TEST_F(SettingsScreen, TheTopsSwitchStoresAndTellsTheBoardAtOnce) {
    int told = 0;
    float seen = -1.0f;
    auto subscription = data->eventChangeShowTop.Subscribe([&] {
        ++told;
        seen = data->showTops();
    });
    openPause();
    ASSERT_TRUE(press("Tops", "Switch"));
    EXPECT_EQ(1, told);
    EXPECT_FLOAT_EQ(0.0f, seen);
    EXPECT_FLOAT_EQ(0.0f, store->getFloat("showTops", -1.0f));
    ASSERT_TRUE(press("Tops", "Switch"));
    EXPECT_EQ(2, told);
    EXPECT_FLOAT_EQ(1.0f, store->getFloat("showTops", -1.0f));
    // A stored half-way value reads as on (at least one half).
    store->setFloat("showTops", 0.5f);
    ASSERT_TRUE(press("ButtonContinue"));
    frames(30);
    openPause();
    EXPECT_TRUE(showsOn("Tops"));
}

// The knob rests at +SIZE_OFFSET for on and at -SIZE_OFFSET for off. With the time scale at 0, an
// animation on game time would never leave its start.
TEST_F(SettingsScreen, TheKnobSlidesOnRealTimeWhileTheGameIsFrozen) {
    openPause();
    auto* toggle = under("Music", "Switch")->getComponent<ChildStatInSettingPanel>();
    auto knobX = [&] {
        return toggle->toggle->getComponent<platform::RectTransform>()->anchoredPosition().x;
    };
    EXPECT_FLOAT_EQ(ChildStatInSettingPanel::SIZE_OFFSET, knobX());
    app->scene().time().setTimeScale(0.0f);
    ASSERT_TRUE(press("Music", "Switch"));
    frames(3);  // 0.05 s: half way
    // Only a place strictly between the two ends is required, with a margin of 1 on either side,
    // so the test does not depend on the exact easing.
    EXPECT_GT(knobX(), -ChildStatInSettingPanel::SIZE_OFFSET + 1.0f);
    EXPECT_LT(knobX(), ChildStatInSettingPanel::SIZE_OFFSET - 1.0f);
    // Seven frames in all are about 0.117 s, enough for a slide that is half done after 0.05 s.
    frames(4);
    EXPECT_FLOAT_EQ(-ChildStatInSettingPanel::SIZE_OFFSET, knobX());
}

// The same panel serves both looks. The third case repeats the first to show that everything the
// pause look switched on is hidden again afterwards.
TEST_F(SettingsScreen, FromALevelItIsThePauseScreenFromHomeTheSettingsScreen) {
    struct Case {
        bool isSettings;
        bool settingsTitle, pauseTitle, home, resume;
    };
    for (const Case& c : {Case{true, true, false, false, false}, Case{false, false, true, true, true},
                          Case{true, true, false, false, false}}) {
        SCOPED_TRACE(c.isSettings ? "settings" : "pause");
        ui->ActiveSettingPanel(c.isSettings);
        frames(30);
        EXPECT_EQ(c.settingsTitle, panel().textNameBoardSetting->node().activeInHierarchy());
        EXPECT_EQ(c.pauseTitle, panel().textNameBoardPause->node().activeInHierarchy());
        EXPECT_EQ(c.home, panel().buttonHome->activeInHierarchy());
        EXPECT_EQ(c.resume, panel().buttonContinue->activeInHierarchy());
        // Both looks keep the switches, the language, the tutorial, privacy and rating.
        for (const auto* button : {&panel().buttonLanguage, &panel().watchTutorialButton,
                                   &panel().buttonPrivacy, &panel().buttonRate})
            EXPECT_TRUE((*button)->activeInHierarchy());
        // The board holds every button: the lowest sits inside it.
        const auto* board = panel().popup->getComponent<platform::RectTransform>();
        const auto* lowest =
            (c.isSettings ? panel().buttonRate : panel().buttonContinue)
                ->getComponent<platform::RectTransform>();
        // Heights count downward from the board's top as negatives. The point 44 below the
        // button's position must stay more than 20 above the bottom edge: on a board 900 high, the
        // button's y has to be greater than -900 + 20 + 44 = -836.
        EXPECT_LT(-board->size().y + 20.0f, lowest->anchoredPosition().y - 44.0f);
        ASSERT_TRUE(press("ButtonX"));
        frames(30);
        EXPECT_FALSE(ui->IsShown("SettingsPanel"));
    }
}

// A row added from outside brings its own reader and writer. The reader is consulted when the
// panel is shown and the writer runs on a tap only, so opening the panel can never overwrite the
// other feature's value.
TEST_F(SettingsScreen, AnotherFeaturesSwitchRowReadsWhenShownAndWritesOnATap) {
    bool stored = true;
    std::vector<bool> writes;
    const float before = panel().popup->getComponent<platform::RectTransform>()->size().y;
    panel().AddSwitchRow("ReduceMotion", "tube_tops", [&] { return stored; },
                            [&](bool on) {
                                writes.push_back(on);
                                stored = on;
                            });
    // The board grows by one row height at once, before the panel has been opened, which keeps
    // room for the buttons below the new row.
    EXPECT_FLOAT_EQ(before + SettingsPanel::kRowHeight,
                    panel().popup->getComponent<platform::RectTransform>()->size().y);
    openPause();
    EXPECT_TRUE(showsOn("ReduceMotion"));
    EXPECT_TRUE(writes.empty());
    ASSERT_TRUE(press("ReduceMotion", "Switch"));
    EXPECT_EQ((std::vector<bool>{false}), writes);
    EXPECT_FALSE(showsOn("ReduceMotion"));
    ASSERT_TRUE(press("ButtonContinue"));
    frames(30);
    stored = true;  // changed elsewhere: shown as stored, nothing written
    openPause();
    EXPECT_TRUE(showsOn("ReduceMotion"));
    // Still the one write from the tap; reopening with a changed value added none.
    EXPECT_EQ(1u, writes.size());
}

TEST_F(SettingsScreen, TheLanguageButtonOpensTheLanguageScreenAbove) {
    openPause();
    // The language screen is built on first use, not along with the settings screen.
    EXPECT_EQ(0, ui->buildCount("LanguagePanel"));
    ASSERT_TRUE(press("ButtonLanguage"));
    frames(20);
    auto* language = ui->Panel<localisation::LanguagePanel>("LanguagePanel");
    ASSERT_NE(nullptr, language);
    EXPECT_TRUE(language->isOpen());
    EXPECT_TRUE(ui->IsShown("SettingsPanel"));  // still there under it
    language->buttonOk->click();
    EXPECT_FALSE(language->isOpen());
    // Opened again, the same screen comes back.
    ASSERT_TRUE(press("ButtonLanguage"));
    EXPECT_TRUE(language->isOpen());
    // The second opening reuses the first instance, so the language pointer taken above stays
    // valid across closing and reopening.
    EXPECT_EQ(1, ui->buildCount("LanguagePanel"));
}

}  // namespace
}  // namespace tt::ui
