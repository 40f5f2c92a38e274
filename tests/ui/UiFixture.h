#pragma once

// The screens on a real headless app (software renderer, fixed 1/60 s steps) over a level
// controller driven by the fake board of the level-play tests, with the shipped language
// tables (English unless a test picks another). Buttons are pressed with
// Button::click (what a tap on them runs); frames advance the scene, the delayed callbacks
// and the controller together, the way the game's loop does.

#include <memory>

#include <gtest/gtest.h>

#include "economy/DataCoinManager.h"
#include "economy/DataManager.h"
#include "localisation/LocalizeManager.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Time.h"
#include "platform/foundation/store/MemoryStore.h"
#include "play/FakeBoard.h"
#include "ui/GameScreens.h"
#include "ui/GameplayPanel.h"
#include "ui/GetItemPanel.h"
#include "ui/UiText.h"

namespace tt::ui::test {

class UiFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        localize = std::make_unique<localisation::LocalizeManager>(
            settings, platform::Resources(std::filesystem::path(TT_SOURCE_DIR) / "resources"),
            localisation::Language::English);
        texts = std::make_unique<LocalizeBridge>(*localize);
        platform::AppOptions options;
        options.headless = true;
        options.fixedStep = true;
        options.width = width;
        options.height = height;
        app = std::make_unique<platform::Application>(options);
        ASSERT_TRUE(app->start()) << app->error();
        data = std::make_unique<economy::DataManager>(store);
        data->setResourceLog(log.sink());
        wallet = std::make_unique<economy::DataCoinManager>(store);
        wallet->setResourceLog(log.sink());
        play = std::make_unique<play::GamePlayManager>(store, delays, board);
        play->SetSounds(&sounds);
        play->SetAnalytics(&analytics);
        play->SetRules(&rules);

        ScreenServices s;
        s.store = &store;
        s.data = data.get();
        s.wallet = wallet.get();
        s.play = play.get();
        s.currentMode = [this] { return mode; };
        s.currentLevel = [this] { return level; };
        s.levelUnlock = [this] { return levelUnlock; };
        s.playCampaignLevel = [this](int l) {
            level = l;
            played.push_back(l);
            play->SetUpLevel();
        };
        s.skipLevel = [this] {
            ++skips;
            play->StartVictory();
        };
        s.openChallengeModeScreen = [this] { ++challengeScreens; };
        screens = AttachGameScreens(app->scene(), &app->target().textures(), s, 1.0f);
        ui = screens->ui.get();
        ui->Start();  // tests choose the start-up path themselves
    }

    void TearDown() override {
        // The screens leave the scene first, while the managers they talk to are still there.
        screens.reset();
        play.reset();
        app.reset();
        texts.reset();
        localize.reset();
    }

    // Starts a level of the current mode and shows the gameplay screen.
    void startLevel(const std::string& text, int number) {
        level = number;
        rules.text = text;
        ASSERT_TRUE(play->SetUpLevel());
        ui->ActiveHomePanel(false);
        ui->ActiveGameplayPanel(true);
        frames(1);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            const float scale = app->scene().time().timeScale();
            delays.Tick(kFrame * scale, kFrame);
            play->Update(kFrame * scale, kFrame);
            app->step();
            delays.EndOfFrame();
        }
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
    void settle() {
        for (int i = 0; i < 60 * 30 && !play->AllTubesIdle(); ++i) frames(1);
    }
    void pour(int from, int to) {
        play->OnTubeTapped(from);
        play->OnTubeTapped(to);
    }

    GameplayPanel& gameplay() { return *ui->GameplayPanelUI(); }
    GetItemPanel& getItem() { return *ui->GetItemPanelUI(); }
    ads::RewardedVideoStandIn& video() { return *screens->video; }
    static std::string textOf(const platform::WeakRef<platform::Text>& t) {
        return t ? t->text() : "<none>";
    }
    static bool shown(const platform::NodeHandle& n) { return n && n->activeInHierarchy(); }
    // Clicks a button node by name under a root (depth-first search).
    static bool click(platform::Node& root, std::string_view name) {
        platform::Node* n = root.findInDescendants(name);
        auto* b = n ? n->getComponent<platform::Button>() : nullptr;
        return b && b->click();
    }

    // Logic tests draw small frames; the picture tests ask for the full 720 x 1280.
    int width = 360;
    int height = 640;
    // The text of a key in the language in use, as the screens show it.
    std::string text(std::string_view key) { return localize->LocalizeByKey(key); }
    std::string text(std::string_view key, int argument) {
        return localisation::formatText(text(key), std::to_string(argument));
    }

    platform::MemoryStore settings;  // the language choice, apart from the game's store
    std::unique_ptr<localisation::LocalizeManager> localize;
    std::unique_ptr<LocalizeBridge> texts;
    platform::MemoryStore store;
    economy::RecordedResourceLog log;
    std::unique_ptr<platform::Application> app;
    std::unique_ptr<economy::DataManager> data;
    std::unique_ptr<economy::DataCoinManager> wallet;
    sdk::DelayRoutines delays;
    play::test::FakeScene board{delays};
    play::test::RecordingSounds sounds;
    play::test::RecordingAnalytics analytics;
    play::test::TextRules rules{""};
    std::unique_ptr<play::GamePlayManager> play;
    std::unique_ptr<GameScreens> screens;
    UIManager* ui = nullptr;

    core::Mode mode = core::Mode::Campaign;
    int level = 1;
    int levelUnlock = 7;
    std::vector<int> played;
    int skips = 0;
    int challengeScreens = 0;
};

}  // namespace tt::ui::test
