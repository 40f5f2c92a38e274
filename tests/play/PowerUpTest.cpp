/*
 * Exercises undo, drain, hint and extra tubes through the manager, then the idle hint, its
 * settings text and the keys that spend from a stock. Power-ups report through callbacks, and the
 * tests count those calls to see when a use would be charged. Boards are text: semicolons part the
 * tubes, a bar parts the rows, and units are listed from the bottom up. The model changes at once,
 * so tests call settle only where the tubes must be at rest.
 */
#include <algorithm>

#include "PlayFixture.h"
#include "core/SearchNode.h"
#include "play/PlayShortcuts.h"

namespace tt::play::test {
namespace {

using PowerUpTest = PlayFixture;

int countOf(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

// Three undos meet two recorded pours. The third finds no history, so it takes the failure
// callback and shows the notice, and neither the undo sound nor analytics counts it.
TEST_F(PowerUpTest, UndoRestoresPoursOneByOneThenRefusesWithoutSpending) {
    ASSERT_TRUE(start("1122;2211;----;----"));
    pour(0, 2);
    settle();
    pour(1, 3);
    settle();
    EXPECT_EQ(codes(), "11;22;22;11");
    int spent = 0, failed = 0;
    // No frames run between these calls, so each undo has to work without waiting for the one
    // before it to finish moving.
    for (int i = 0; i < 3; ++i) manager.Undo([&] { ++spent; }, [&] { ++failed; });
    EXPECT_EQ(codes(), "1122;2211;;");
    EXPECT_EQ(spent, 2);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(countOf(screen.notices, "no_step_back"), 1);
    EXPECT_EQ(sounds.undos, 2);
    EXPECT_EQ(analytics.used, (std::vector<TypeBuff>{TypeBuff::Undo, TypeBuff::Undo}));
}

TEST_F(PowerUpTest, DrainPoursFromTheBottomAndUndoPutsItBack) {
    ASSERT_TRUE(start("1222;1---"));
    int drains = 0;
    manager.ToggleDrain([&] { ++drains; });
    EXPECT_TRUE(view(0).drainTap);
    EXPECT_FALSE(view(1).drainTap);  // single colour: no tap
    manager.OnTubeTapped(1);         // single colour: cannot be the drain source
    EXPECT_EQ(manager.selected(), -1);
    pour(0, 1);
    // The bottom 1 of 1222 joins the 1 in the other tube, leaving 222 and 11. An ordinary pour
    // would offer the top 2 and be refused.
    EXPECT_EQ(codes(), "222;11");
    // A drain is recorded with -1 where an ordinary pour stores its positive unit count.
    EXPECT_EQ(manager.history(), (std::vector<PourRecord>{{0, 1, -1}}));
    EXPECT_FALSE(manager.drainMode());
    EXPECT_FALSE(view(1).drainTap);
    EXPECT_EQ(drains, 1);
    settle();
    manager.Undo(nullptr);
    EXPECT_EQ(codes(), "1222;1");
    EXPECT_FALSE(manager.drainMode());
}

// The callback belongs to the drained pour, not to arming the mode, so arming and disarming costs
// nothing. The last pour proves the mode is off: a drain still armed would move the bottom 1
// across and raise the counter.
TEST_F(PowerUpTest, DrainPressedTwiceSpendsNothing) {
    ASSERT_TRUE(start("1222;1---"));
    int drains = 0;
    manager.ToggleDrain([&] { ++drains; });
    manager.ToggleDrain([&] { ++drains; });
    EXPECT_FALSE(manager.drainMode());
    pour(0, 1);  // a normal pour is refused (2 onto 1)
    EXPECT_EQ(drains, 0);
    EXPECT_TRUE(manager.history().empty());
}

// The hint is asked for while tube 0 is lifted, so it has to lower that tube and clear the
// selection before it pours.
TEST_F(PowerUpTest, HintPlaysOneSolverMoveFromTubesAtRest) {
    ASSERT_TRUE(start("12;21;;"));
    manager.OnTubeTapped(0);
    ASSERT_TRUE(view(0).lifted);
    int used = 0;
    manager.Hint([&] { ++used; });
    EXPECT_FALSE(view(0).lifted || manager.selected() >= 0);
    ASSERT_EQ(manager.history().size(), 1u);
    // Tubes 0 and 1 are full and 2 and 3 are empty, so a first move can only go from the first
    // pair to the second. Which of these the solver picks is left open.
    EXPECT_LT(manager.history()[0].from, 2);
    EXPECT_GE(manager.history()[0].to, 2);
    EXPECT_EQ(used, 1);
    // Unlike the automatic hint, which shows a hand and keeps a path, this one makes the pour and
    // leaves no path behind.
    EXPECT_TRUE(manager.hintPath().empty());
    EXPECT_EQ(analytics.used, std::vector<TypeBuff>{TypeBuff::Hint});
}

// Both tubes are full and there is no empty one, so no pour exists and the solver has nothing to
// offer.
TEST_F(PowerUpTest, HintOnAStuckBoardFailsAndSuggestsAPowerUp) {
    store.setInt(kUseSuggestPowerupKey, 1);
    ASSERT_TRUE(start("12;21"));
    int used = 0, failed = 0;
    manager.Hint([&] { ++used; }, [&] { ++failed; });
    EXPECT_EQ(used, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(countOf(screen.notices, "hint_fail"), 1);
    EXPECT_EQ(screen.powerupSuggestions, 1);
}

TEST_F(PowerUpTest, HintDisarmsDrain) {
    ASSERT_TRUE(start("12;21;;"));
    int drains = 0;
    manager.ToggleDrain([&] { ++drains; });
    manager.Hint(nullptr);
    EXPECT_FALSE(manager.drainMode());
    // A positive count shows that the hint made an ordinary pour; an armed drain would have
    // recorded -1.
    EXPECT_GT(manager.history().at(0).count, 0);
    EXPECT_EQ(drains, 0);
}

// The layout is cut to three tubes and the level has two, so the first extra tube fits and the
// second is refused with a notice.
TEST_F(PowerUpTest, AddTubeUntilTheLayoutLimit) {
    DataBeakerCountConfig small = DefaultCountConfigs()[0];
    small.maxTubes = 3;
    manager.SetCountConfigs({small});
    ASSERT_TRUE(start("12;21"));
    int added = 0, failed = 0;
    manager.AddTube([&] { ++added; }, [&] { ++failed; });
    ASSERT_EQ(manager.board().size(), 3);
    // The new tube holds two units, like the level's own tubes.
    EXPECT_EQ(manager.board()[2].capacity(), 2);
    EXPECT_EQ(view(2).state(), BeakerViewState::SlidingIn);
    EXPECT_TRUE(scene.fits.back().second);  // refit smoothly
    EXPECT_EQ(scene.fits.back().first, small.GetBoardSize({3, 0, 0}));
    manager.AddTube([&] { ++added; }, [&] { ++failed; });
    EXPECT_EQ(added, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(countOf(screen.notices, "tube_limit"), 1);
    EXPECT_EQ(sounds.extraTubes, 1);
    settle();
    manager.Restart();  // the level is built again without it
    EXPECT_EQ(manager.board().size(), 2);
}

// Sort bases come in bands of ten, one band per row. With three rows in use, row 0 expects band 2
// (20 to 29), row 1 band 1 and row 2 band 0.
TEST_F(PowerUpTest, AddedTubesKeepSortBasesUniqueOnTheBoard) {
    struct Case {
        const char* level;
        int adds;
    } cases[] = {
        {"12;21;12;21|12;21;12|12;21;3;3;3", 6},  // three rows: the longer rows fill last
        {"12;21|12;21;12", 4},
        {"12;21;;", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_TRUE(start(c.level));
        for (int i = 0; i < c.adds; ++i) manager.AddTube(nullptr);
        std::vector<int> bases;
        for (int i = 0; i < manager.board().size(); ++i) bases.push_back(manager.sortBaseOf(i));
        std::sort(bases.begin(), bases.end());
        // Once sorted, equal bases sit side by side, so finding no adjacent pair means no two
        // tubes share one.
        EXPECT_EQ(std::adjacent_find(bases.begin(), bases.end()), bases.end());
        // Each row keeps its own band, so a lower row is drawn in front of the one above.
        for (int i = 0; i < manager.board().size(); ++i)
            EXPECT_EQ(manager.sortBaseOf(i) / 10, static_cast<int>(manager.rowCounts()[1] > 0) +
                                                      static_cast<int>(manager.rowCounts()[2] > 0) -
                                                      manager.rowOf(i));
    }
}

TEST_F(PowerUpTest, DeadEndCheckRunsOnlyAfterAMoveThatChangedTheBoard) {
    store.setInt(kAutoHintFailKey, 1);
    ASSERT_TRUE(start("132;231;132;---"));  // already unsolvable, but pours remain
    manager.OnTubeTapped(0);
    manager.OnTubeTapped(1);  // 2 onto 1: refused
    EXPECT_EQ(countOf(screen.notices, "hint_fail"), 0);
    pour(0, 3);
    // The notice is there before any frame runs, so the check follows the model change and not the
    // end of the animation. Pours still remain here, for example tube 2 onto tube 3, so it looks
    // further than the next move.
    EXPECT_EQ(countOf(screen.notices, "hint_fail"), 1);
}

TEST_F(PowerUpTest, DeadEndCheckIsOffByDefault) {
    ASSERT_TRUE(start("132;231;132;---"));
    pour(0, 3);
    EXPECT_EQ(countOf(screen.notices, "hint_fail"), 0);
}

// Restart reports how many pours were made and the state from which the level could no longer be
// solved. That state must stay the first fatal one even when more pours follow it.
TEST_F(PowerUpTest, StuckReportNamesTheStateRightAfterTheFatalPour) {
    ASSERT_TRUE(start("133;322;121;---"));
    manager.Restart();
    ASSERT_EQ(rules.replays.size(), 1u);
    EXPECT_EQ(rules.replays[0], (std::pair<int, std::string>{0, ""}));

    pour(0, 3);  // leaves the level unsolvable
    settle();
    // Taken before the next pour, because the key has to describe the board as the fatal move left
    // it: 1;322;121;33.
    std::string fatal = core::SearchNode(manager.board()).key;
    bool poured = false;
    for (int i = 0; i < manager.board().size() && !poured; ++i)
        for (int j = 0; j < manager.board().size() && !poured; ++j)
            if (i != j && manager.board()[i].CanPour(manager.board()[j])) {
                // Any legal pour will do. On this board the loop finds tube 2 onto tube 0, a 1
                // onto a 1, and the flag then ends both loops.
                pour(i, j);
                poured = true;
            }
    ASSERT_TRUE(poured);
    settle();
    manager.Restart();
    ASSERT_EQ(rules.replays.size(), 2u);
    EXPECT_EQ(rules.replays[1], (std::pair<int, std::string>{2, fatal}));
    EXPECT_EQ(codes(), "133;322;121;");
}

TEST_F(PowerUpTest, SuggestionsFollowTheSettings) {
    store.setInt(kUseSuggestPowerupKey, 1);
    store.setInt(kCountSuggestHintKey, 3);
    store.setInt(kTimeSuggestHintKey, 7);
    ASSERT_TRUE(start("12;21;;"));
    pour(0, 2);
    settle();
    EXPECT_EQ(screen.suggestHintAfter, -1);  // many pours left
    ASSERT_TRUE(start("1122;2211;----;1---"));
    pour(0, 2);  // now few pours remain
    settle();
    // The expected side is worked out from the board itself: the stored 7 seconds must appear
    // exactly when three or fewer legal moves are left.
    EXPECT_EQ(core::CountLegalMoves(manager.board()) <= 3, screen.suggestHintAfter == 7);
}

TEST_F(PowerUpTest, AutomaticHintShowsAfterIdleSecondsAndLoops) {
    struct Case {
        int level;
        float expected;
    } cases[] = {{2, 10.0f}, {3, 15.0f}, {4, -1.0f}};
    for (const auto& c : cases) {
        // Without stored text the settings give levels 2 and 3 a delay, and a level that has no
        // entry gets -1.
        EXPECT_EQ(static_cast<float>(manager.settings().AutoHintDelayFor(c.level)), c.expected);
    }
    manager.SetAutoHintDelay(10.0f);
    ASSERT_TRUE(start("12;21;;"));
    frames(9.0f);
    manager.OnTubeTapped(0);  // any tap restarts the wait
    manager.OnTubeTapped(0);
    // The two taps lift and lower the tube, leaving the board as it was. 18.5 seconds have now
    // passed in all, but only 9.5 since the last tap, so the 10 second wait is not over.
    frames(9.5f);
    EXPECT_FALSE(scene.hintHand);
    frames(1.0f);
    EXPECT_TRUE(scene.hintHand);
    ASSERT_EQ(scene.handMoves.size(), 1u);
    EXPECT_FALSE(manager.hintPath().empty());
    EXPECT_FLOAT_EQ(scene.handSeconds, MoveDuration(std::abs(view(scene.handMoves[0].second).x -
                                                             view(scene.handMoves[0].first).x)) *
                                           4);
    // The test reports the arrival itself, and that starts the hand on its next round.
    scene.handArrived();
    EXPECT_EQ(scene.handMoves.size(), 2u);
    // A tap hides it; the old loop's arrival does nothing.
    auto staleArrival = scene.handArrived;
    manager.OnTubeTapped(0);
    EXPECT_FALSE(scene.hintHand);
    // The callback was copied before the tap, so this plays an arrival that comes after the hint
    // was hidden. The count staying at 2 shows that it cannot restart the loop.
    staleArrival();
    EXPECT_EQ(scene.handMoves.size(), 2u);
}

// An item with the wrong number of parts is passed over, while a bad number or a repeated level
// ends the reading. Items already read are kept, so 2:10,2:20,3:15 leaves level 2 at 10 and drops
// level 3.
TEST(AutoHintParseTest, ItemsAreReadUntilOneDoesNotParse) {
    struct Case {
        const char* text;
        std::map<int, int> expected;
    } cases[] = {
        {"2:10,3:15", {{2, 10}, {3, 15}}},
        {"2:10,x:5,3:15", {{2, 10}}},
        {"2:10,7,3:15", {{2, 10}, {3, 15}}},  // one part: skipped
        {"2:10,2:20,3:15", {{2, 10}}},        // a repeat stops
        {"", {}},
        {"4:1:2,5:6", {{5, 6}}},  // three parts: skipped
    };
    for (const auto& c : cases) EXPECT_EQ(ParseLevelAutoHint(c.text), c.expected) << c.text;
}

// New text replaces the whole table and is not merged into it, so level 2 loses its delay when
// only level 5 is named.
TEST_F(PowerUpTest, SettingLevelAutoHintRebuildsAtOnce) {
    EXPECT_EQ(manager.settings().AutoHintDelayFor(2), 10);
    manager.settings().SetLEVEL_AUTO_HINT("5:3");
    EXPECT_EQ(manager.settings().AutoHintDelayFor(2), -1);
    EXPECT_EQ(manager.settings().AutoHintDelayFor(5), 3);
    EXPECT_EQ(store.getText(kLevelAutoHintKey), "5:3");
}

class ShortcutTest : public PlayFixture {
protected:
    // One of each power-up, so a single use empties that kind. Declared before keys, which is
    // constructed from it.
    CountedPowerUpStock stock{1};
    PlayShortcuts keys{manager, stock};
};

// Letters match in either case. Undo needs ctrl, whereas ctrl turns the hint key off.
TEST_F(ShortcutTest, KeysMapToActions) {
    struct Case {
        char key;
        bool ctrl;
        std::optional<PlayAction> action;
    } cases[] = {
        {'z', true, PlayAction::Undo},     {'Z', true, PlayAction::Undo},
        {'z', false, std::nullopt},        {'h', false, PlayAction::Hint},
        {'D', false, PlayAction::Drain},   {'t', false, PlayAction::AddTube},
        {'r', false, PlayAction::Restart}, {'s', false, PlayAction::Skip},
        {'h', true, std::nullopt},         {'x', false, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ShortcutFor(c.key, c.ctrl), c.action) << c.key << c.ctrl;
}

TEST_F(ShortcutTest, PowerUpsSpendFromStockOnlyWhenTheyChangedTheBoard) {
    ASSERT_TRUE(start("12;21;;"));
    // True means the key was accepted, not that something was spent: with no history the undo
    // fails and the stock stays at 1.
    EXPECT_TRUE(keys.OnKey('z', true));  // nothing to undo: not spent
    EXPECT_EQ(stock.Count(TypeBuff::Undo), 1);
    EXPECT_TRUE(keys.OnKey('h', false));
    EXPECT_EQ(stock.Count(TypeBuff::Hint), 0);
    EXPECT_FALSE(keys.OnKey('z', true));  // the hint's pour still moves
    settle();
    EXPECT_TRUE(keys.OnKey('z', true));
    EXPECT_EQ(stock.Count(TypeBuff::Undo), 0);
    // Here the refusal comes from the stock, which also notes the kind that ran out.
    EXPECT_FALSE(keys.OnKey('h', false));  // none left
    EXPECT_EQ(stock.lastMissing, TypeBuff::Hint);
    EXPECT_TRUE(keys.OnKey('d', false));
    EXPECT_TRUE(manager.drainMode());
    EXPECT_TRUE(keys.OnKey('d', false));
    EXPECT_FALSE(manager.drainMode());
    EXPECT_EQ(stock.Count(TypeBuff::Drain), 1);
    EXPECT_TRUE(keys.OnKey('t', false));
    EXPECT_EQ(stock.Count(TypeBuff::AddTube), 0);
}

// Stock is full and a skip action is set, so no refusal here can come from a shortage. The keys
// are tried before any frame runs, while the winning pour is still moving.
TEST_F(ShortcutTest, NothingWorksOnceTheWinningPourIsMade) {
    int skips = 0;
    keys.SetSkipAction([&] { ++skips; });
    ASSERT_TRUE(start("1-;1-"));
    pour(0, 1);
    for (char key : {'r', 's', 'h', 't', 'd'}) EXPECT_FALSE(keys.OnKey(key, false)) << key;
    EXPECT_EQ(skips, 0);
    settle();
    frames(1.1f);
    // The refused keys must leave the win alone: it is counted once, after the tubes rest and the
    // victory delay has run.
    EXPECT_EQ(rules.victories, 1);
}

// Counterpart to the solved board: after a pour that does not win, both keys are accepted.
TEST_F(ShortcutTest, RestartAndSkipKeys) {
    int skips = 0;
    keys.SetSkipAction([&] { ++skips; });
    ASSERT_TRUE(start("12;21;;"));
    pour(0, 2);
    settle();
    EXPECT_TRUE(keys.OnKey('r', false));
    EXPECT_TRUE(manager.history().empty());
    EXPECT_TRUE(keys.OnKey('S', false));
    EXPECT_EQ(skips, 1);
}

}  // namespace
}  // namespace tt::play::test
