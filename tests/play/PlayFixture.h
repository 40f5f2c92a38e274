/*
 * Drives a GamePlayManager against fake scene, screen, sounds and rules, with time moved on by
 * hand. A test builds a board with start, makes moves through pour, then runs frames or settle.
 * The model changes as soon as a pour is made, but the tubes need frames before they rest.
 */
#pragma once

#include <gtest/gtest.h>

#include "FakeBoard.h"
#include "platform/foundation/store/MemoryStore.h"

namespace tt::play::test {

class PlayFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        manager.SetScreen(&screen);
        manager.SetSounds(&sounds);
        manager.SetAnalytics(&analytics);
        manager.SetRules(&rules);
    }

    bool start(const std::string& text) {
        rules.text = text;
        return manager.SetUpLevel();
    }
    void frames(float seconds) {
        // Rounds to the nearest whole frame, so 1.1 seconds runs 66 frames.
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) {
            delays.Tick(kFrame, kFrame);
            manager.Update(kFrame, kFrame);
            delays.EndOfFrame();
        }
    }
    // Runs frames until every tube rests (bounded).
    void settle() {
        for (int i = 0; i < 60 * 30 && !manager.AllTubesIdle(); ++i) frames(kFrame);
    }
    void pour(int from, int to) {
        manager.OnTubeTapped(from);
        manager.OnTubeTapped(to);
    }
    FakeTubeView& view(int i) { return scene.view(manager, i); }
    std::string codes() const {
        std::string all;
        for (int i = 0; i < manager.board().size(); ++i)
            all += (i == 0 ? "" : ";") + manager.board()[i].code();
        return all;
    }

    // Order matters: store, delays and scene are constructed before manager, which takes them, and
    // destroyed after it.
    platform::MemoryStore store;
    sdk::DelayRoutines delays;
    FakeScene scene{delays};
    RecordingScreen screen;
    RecordingSounds sounds;
    RecordingAnalytics analytics;
    TextRules rules{""};
    GamePlayManager manager{store, delays, scene};
};

}  // namespace tt::play::test
