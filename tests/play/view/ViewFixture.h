/*
 * Boots an application for each test, puts a GameSession on its scene and feeds that session from
 * a ViewRules object the test can edit. A test calls start() with a level text, moves time on with
 * step(), seconds() or settle(), and then looks at the manager, a tube's view or a golden picture.
 * The board advances only in the frames a test asks for, so an action's animation needs stepping
 * before its end can be checked.
 */
#pragma once

// A real headless app with the engine board and level controller, for the view tests and
// the golden pictures, its HUD texts from the shipped English table. Every frame is exactly
// 1/60 s, so pictures repeat bit for bit.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "localisation/LocalizeManager.h"
#include "platform/engine/app/Application.h"
#include "platform/foundation/resources/Resources.h"
#include "platform/foundation/store/MemoryStore.h"
#include "play/LevelRules.h"
#include "play/view/BeakerController.h"
#include "play/view/GameSession.h"
#include "support/Golden.h"

namespace tt::play::test {

// The fields are the answers the game gets, so a test sets them before start().
struct ViewRules : LevelRules {
    std::string text;
    int level = 7;
    bool specialLevel = false;
    bool tutorial = false;
    int GetLevel() const override { return level; }
    std::string LoadLevelText() override { return text; }
    bool IsSpecialLevel() const override { return specialLevel; }
    bool IsFirstTutorialLevel() const override { return tutorial; }
    void ShowVictory(std::function<void()> callback) override {
        ++victories;
        (void)callback;  // the board stays up, so the won board can be looked at
    }
    // Counts over the whole test; start() does not set it back to zero.
    int victories = 0;
};

class ViewFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 640;

    void SetUp() override {
        platform::AppOptions options;
        options.headless = true;
        options.fixedStep = true;
        options.width = kWidth;
        options.height = kHeight;
        app = std::make_unique<platform::Application>(options);
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test runs with a
        // null session.
        ASSERT_TRUE(app->start()) << app->error();
        session =
            std::make_unique<GameSession>(app->scene(), app->target(), resources, store, nullptr);
        session->SetTexts([this](std::string_view key, std::string_view argument) {
            return localisation::formatText(localize.LocalizeByKey(key), argument);
        });
        session->SetRules(rules);
    }
    void TearDown() override {
        // The session was built on the app's scene and target, so it must go first.
        session.reset();
        app.reset();
    }

    bool start(const std::string& text, bool special = false) {
        // Filled in before SetUpLevel(), so the rules already answer for the new level when it is
        // set up.
        rules.text = text;
        rules.specialLevel = special;
        bool ok = manager().SetUpLevel();
        step(2);
        return ok;
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app->step();
    }
    // Rounds to the nearest frame: 1.5 s gives 90 frames.
    void seconds(float s) { step(static_cast<int>(s * 60.0f + 0.5f)); }
    // Frames until every tube rests (bounded).
    void settle() {
        // Gives up silently after 1800 frames, 30 s of game time, so a tube that never rests shows
        // up only in the caller's checks.
        for (int i = 0; i < 60 * 30 && !manager().AllTubesIdle(); ++i) step();
        step(2);
    }
    // Goes straight to the manager, past the input and any screen lying over the tube.
    void tap(int tube) { manager().OnTubeTapped(tube); }

    GamePlayManager& manager() { return session->manager(); }
    BeakerController& view(int i) {
        return *session->board().ViewOf(*manager().views().at(static_cast<std::size_t>(i)));
    }
    ::testing::AssertionResult picture(const std::string& name) {
        auto pixels = app->target().readPixels();
        return tt::test::matchesGolden(pixels.get(), name);
    }

    platform::Resources resources{std::filesystem::path(TT_SOURCE_DIR) / "resources"};
    platform::MemoryStore store;
    platform::MemoryStore settings;  // the language choice
    // Built from settings and resources, so it must stay declared after both.
    localisation::LocalizeManager localize{settings, resources, localisation::Language::English};
    ViewRules rules;
    std::unique_ptr<platform::Application> app;
    std::unique_ptr<GameSession> session;
};

}  // namespace tt::play::test
