/*
 * Checks that a campaign level in play is saved move by move and comes back in a second run on the
 * same file. A GameRun wires the level manager, the mode table and the resume store to a checked
 * store, whose writes pass through a noting store to SQLite. No test asks for a save: the resume
 * store does it while the level is played. A test then opens another GameRun on the file and
 * compares the two, or looks at the noted keys to see which writes went together.
 */
#include "modes/ResumeStore.h"

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "platform/foundation/store/SqliteStore.h"
#include "support/TempDir.h"

namespace tt::modes::test {
namespace {

// Passes everything to the real store and notes each transaction's keys.
class NotingStore final : public platform::KeyValueStore {
public:
    explicit NotingStore(platform::KeyValueStore& inner) : inner(inner) {}
    int getInt(std::string_view k, int f) const override { return inner.getInt(k, f); }
    float getFloat(std::string_view k, float f) const override { return inner.getFloat(k, f); }
    std::string getText(std::string_view k, std::string_view f) const override {
        return inner.getText(k, f);
    }
    bool setInt(std::string_view k, int v) override {
        single.emplace_back(k);
        return inner.setInt(k, v);
    }
    bool setFloat(std::string_view k, float v) override {
        single.emplace_back(k);
        return inner.setFloat(k, v);
    }
    bool setText(std::string_view k, std::string_view v) override {
        single.emplace_back(k);
        return inner.setText(k, v);
    }
    // Keys are noted before the write, so a batch is listed whether or not the inner store accepts
    // it.
    bool setMany(const std::vector<Change>& changes) override {
        std::vector<std::string> keys;
        for (const auto& c : changes) keys.push_back(c.key);
        transactions.push_back(keys);
        return inner.setMany(changes);
    }
    bool has(std::string_view k) const override { return inner.has(k); }
    void remove(std::string_view k) override {
        single.emplace_back(k);
        inner.remove(k);
    }
    void removeAll() override { inner.removeAll(); }
    void flush() override { inner.flush(); }

    // Keys set or removed one at a time, outside a transaction. It must stay empty where a move
    // and its cost have to land together.
    std::vector<std::string> single;
    // One entry for each setMany call, in call order, with the keys in the order they were passed.
    std::vector<std::vector<std::string>> transactions;

private:
    platform::KeyValueStore& inner;
};

// One run of the game's level play on a real store file; a second one on the same file is
// the game started again.
struct GameRun {
    explicit GameRun(const std::filesystem::path& file)
        : sqlite(platform::SqliteStore::open(file)), noting(*sqlite), store(noting) {
        manager.SetScreen(&screen);
        // Levels 3 and 4 share one puzzle, so the tests can vary the level number without changing
        // the moves.
        texts.texts = {{1, "12;21;;"}, {3, "1122;2211;;"}, {4, "1122;2211;;"}};
        table.Register(Mode::Campaign, [this] {
            return std::make_unique<CampaignMode>(events, store, unlock, texts, standIn,
                                                  CampaignHooks{});
        });
        // Keeps each value the table reports, so a test sees both the flag and how often it was
        // sent.
        table.SetPlayLastLevelUnlockHook([this](bool last) { playLast.push_back(last); });
    }
    // Taps the source and then the target tube, and lets 60 * 6 = 360 frames pass, six seconds of
    // game time, so that the pour and the routines it started can finish before the next tap.
    void pour(int from, int to) {
        manager.OnTubeTapped(from);
        manager.OnTubeTapped(to);
        for (int i = 0; i < 60 * 6; ++i) {
            delays.Tick(1.0f / 60, 1.0f / 60);
            manager.Update(1.0f / 60, 1.0f / 60);
            delays.EndOfFrame();
        }
    }
    // Members are built in this order, and each store wraps the one before it; the manager, the
    // table and the resume store need the stores and the unlock state to exist already.
    // Destruction runs backwards, so the resume store goes while the stores are still there.
    std::unique_ptr<platform::SqliteStore> sqlite;
    NotingStore noting;
    platform::CheckedStore store;
    sdk::DelayRoutines delays;
    FakeScene scene{delays};
    RecordingScreen screen;
    EventLog events;
    MapLevelTexts texts;
    LevelUnlock unlock{store};
    play::GamePlayManager manager{store, delays, scene};
    VictoryFlowRelay standIn;
    ModeTable table{manager, unlock, events};
    ResumeStore resume{store, manager, table};
    std::vector<bool> playLast;
};

class ResumeStoreTest : public ::testing::Test {
protected:
    std::filesystem::path file() const { return dir / "store.db"; }
    tt::test::TempDir dir;
};

TEST_F(ResumeStoreTest, AMoveAndThePowerUpItSpentLandInOneTransaction) {
    GameRun run(file());
    run.unlock.Advance(4);
    ASSERT_TRUE(run.table.PlayCampaignLevel(4));
    run.store.setInt("numberHint", 3);
    // Starting the level and setting the hint count have written already; clearing both lists
    // leaves only what the hint itself writes.
    run.noting.single.clear();
    run.noting.transactions.clear();
    // The callback pays for the hint, 3 - 1 = 2, while the move is being made. Were the payment
    // and the saved move written apart, a stop between them could lose a hint without its move or
    // give the move for free.
    run.manager.Hint([&] { run.store.setInt("numberHint", run.store.getInt("numberHint") - 1); });
    EXPECT_TRUE(run.noting.single.empty()) << run.noting.single.front();
    ASSERT_EQ(run.noting.transactions.size(), 1u);
    auto keys = run.noting.transactions[0];
    // Which key comes first in the batch does not matter, only that both are in it.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"KEY_RESUME_LEVEL_DATA", "numberHint"}));
    // What the store file holds, read by the next start.
    GameRun next(file());
    // The first run is still open, so this value reached the file without any orderly shutdown.
    EXPECT_EQ(next.store.getInt("numberHint"), 2);
    ASSERT_TRUE(next.resume.Resume());
    EXPECT_EQ(next.manager.history(), run.manager.history());
    EXPECT_EQ(next.manager.board(), run.manager.board());
    EXPECT_EQ(next.manager.progress().spent, (std::array<int, 4>{0, 1, 0, 0}));
}

TEST_F(ResumeStoreTest, AResumeSetsTheRunTimeValuesAsAStartWouldAndLogsNoStart) {
    struct Case {
        int unlocked;
        int played;
        bool last;
    };
    // Level 4 of 4 unlocked is the last one, level 3 of 5 is not. Both cases use the same file, so
    // the second begins with what the first left there.
    for (Case c : {Case{4, 4, true}, Case{5, 3, false}}) {
        SCOPED_TRACE(c.played);
        {
            GameRun run(file());
            run.unlock.Advance(c.unlocked);
            ASSERT_TRUE(run.table.PlayCampaignLevel(c.played));
            // One pour, so the resumed history must hold exactly one move. The run ends with this
            // block, before the next one opens the file.
            run.pour(0, 2);
        }
        GameRun next(file());
        ASSERT_TRUE(next.resume.Resume());
        EXPECT_EQ(next.table.GetCurrentLevel(), c.played);
        EXPECT_EQ(next.playLast, std::vector<bool>{c.last});
        EXPECT_TRUE(next.events.events.empty()) << next.events.events.front();
        EXPECT_EQ(next.manager.history().size(), 1u);
    }
}

TEST_F(ResumeStoreTest, TheWinningPourRemovesTheSaveInsteadOfStoringASolvedBoard) {
    GameRun run(file());
    run.unlock.Advance(4);
    ASSERT_TRUE(run.table.PlayCampaignLevel(4));
    // 1122 | 2211 | - | -: four pours sort it.
    const std::pair<int, int> path[] = {{0, 2}, {1, 3}, {0, 3}, {1, 2}};
    // The first two pours move the upper half of each full tube to an empty one; the last two put
    // each remaining half on its own colour.
    for (auto [from, to] : path) {
        // Holds before the first pour too: starting a level already saves it.
        EXPECT_TRUE(run.store.has(ResumeStore::kSavedKey));
        if (to == 2 && from == 1) {  // the last one: checked before the victory moves on
            run.manager.OnTubeTapped(from);
            run.manager.OnTubeTapped(to);
        } else {
            run.pour(from, to);
        }
    }
    ASSERT_TRUE(run.manager.IsSolved());
    EXPECT_FALSE(run.store.has(ResumeStore::kSavedKey));
    GameRun next(file());
    EXPECT_FALSE(next.resume.Resume());
}

TEST_F(ResumeStoreTest, SwitchingOffForgetsTheSavedLevel) {
    GameRun run(file());
    run.unlock.Advance(4);
    ASSERT_TRUE(run.table.PlayCampaignLevel(4));
    ASSERT_TRUE(run.store.has(ResumeStore::kSavedKey));
    run.resume.SetEnabled(false);
    EXPECT_FALSE(run.store.has(ResumeStore::kSavedKey));
    // A move made after switching off must not bring the save back.
    run.pour(0, 2);
    EXPECT_FALSE(run.store.has(ResumeStore::kSavedKey));
}

}  // namespace
}  // namespace tt::modes::test
