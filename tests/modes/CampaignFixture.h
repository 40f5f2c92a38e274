/*
 * Wires the campaign mode, its mode table and a play manager to an in-memory store, canned level
 * texts and a recorded event list, so tests can run whole levels without level files. Taps go to
 * the manager, and frames advances the delays and the manager together. A win passes through the
 * victory relay, whose callback asks the table for the next campaign level, so play moves on by
 * itself.
 */
#pragma once

#include <map>

#include <gtest/gtest.h>

#include "modes/CampaignMode.h"
#include "modes/VictoryFlow.h"
#include "modes/ModeTable.h"
#include "platform/foundation/store/MemoryStore.h"
#include "play/AutoPlayer.h"
#include "play/FakeBoard.h"

namespace tt::modes::test {

using play::test::FakeScene;
using play::test::RecordingScreen;

struct MapLevelTexts : LevelTextSource {
    std::optional<std::string> CampaignText(int n) const override {
        // Counted before the lookup, so a request for a level without a text is recorded as well.
        ++asked[n];
        auto found = texts.find(n);
        if (found == texts.end()) return std::nullopt;
        return found->second;
    }
    std::map<int, std::string> texts;
    mutable std::map<int, int> asked;
};

struct EventLog : play::PlayAnalytics {
    void LogLevelStart(int level) override { events.push_back("start " + std::to_string(level)); }
    // The duration is left out of the entry, so exact comparisons of the list do not depend on
    // play time.
    void LogLevelWin(int level, int seconds) override {
        events.push_back("win " + std::to_string(level));
        (void)seconds;
    }
    void LogLevelSkip(int level) override { events.push_back("skip " + std::to_string(level)); }
    void LogLevelReplay(int level, int depth, const std::string&) override {
        events.push_back("replay " + std::to_string(level) + " " + std::to_string(depth));
    }
    void LogLevel(int level, int, int wave, const std::string& difficulty, int passed) override {
        events.push_back("warehouse " + std::to_string(level) + " " + std::to_string(wave) + " " +
                         difficulty + " " + std::to_string(passed));
    }
    void SetUserPropertyLevel(int level) override {
        events.push_back("property " + std::to_string(level));
    }
    std::vector<std::string> events;
};

class CampaignFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    CampaignFixture() {
        manager.SetScreen(&screen);
        table.Register(Mode::Campaign, [this] {
            return std::make_unique<CampaignMode>(events, store, unlock, texts, victory,
                                                  CampaignHooks{});
        });
        victory.SetWithoutScreens([this](int played) { table.PlayNextCampaignLevel(played); });
    }

    void frames(float seconds) {
        // Rounds to the nearest whole frame: 0.1 s gives 6 and kFrame gives 1. Without the added
        // 0.5, a quotient just under a whole number would lose a frame.
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) {
            delays.Tick(kFrame, kFrame);
            manager.Update(kFrame, kFrame);
            delays.EndOfFrame();
        }
    }
    // Plays by itself until LevelUnlock reaches `target` (bounded).
    void autoplayUntil(int target) {
        play::AutoPlayer player(manager);
        // At most 36000 frames, ten simulated minutes. Reaching the bound is silent, so the caller
        // has to check the unlock itself.
        for (int i = 0; i < 60 * 600 && unlock.get() < target; ++i) {
            player.Step();
            frames(kFrame);
        }
    }
    // The cast is unchecked: call this while the campaign is the current mode.
    CampaignMode& campaign() { return static_cast<CampaignMode&>(table.GetCurrentMode()); }

    // Declaration order matters: unlock, manager and table are built from members above them, and
    // destruction runs in reverse.
    platform::MemoryStore store;
    sdk::DelayRoutines delays;
    FakeScene scene{delays};
    RecordingScreen screen;
    EventLog events;
    MapLevelTexts texts;
    LevelUnlock unlock{store};
    play::GamePlayManager manager{store, delays, scene};
    VictoryFlowRelay victory;
    ModeTable table{manager, unlock, events};
};

}  // namespace tt::modes::test
