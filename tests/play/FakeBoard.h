/*
 * FakeScene hands out FakeTubeViews from its pool, and the controller binds each to a tube of a
 * core::Board and then drives it through the TubeView calls. A pour runs as a chain of delayed
 * steps that change the states of both tubes and end in the onPourFinished hook, so a test moves
 * it on by advancing the DelayRoutines clock. The scene and the Recording types note what they
 * were told in public fields for the test to read. TextRules feeds the controller one level text
 * and notes replays and wins.
 */
#pragma once

// A board scene and tube views for driving the level controller without the engine.
// Views animate on the delayed-callback clock (move 0.25 s, pour 1 s per unit, return
// 0.25 s), come from a real object pool, and are silenced when they go back to it.

#include <map>
#include <string>
#include <vector>

#include "device/pool/SmartPool.h"
#include "play/BoardScene.h"
#include "play/GamePlayManager.h"
#include "play/GameplayScreen.h"
#include "play/PlayAnalytics.h"
#include "play/PlaySounds.h"
#include "sdk/game/DelayRoutines.h"

namespace tt::play::test {

// A tube without graphics: what a player would see is kept in plain fields. Delayed steps are tied
// to life, so renewing it in onReturn, Bind and ResetToModel cuts off whatever was still running
// for the earlier use.
class FakeTubeView : public TubeView, public device::Poolable {
public:
    explicit FakeTubeView(sdk::DelayRoutines& delays) : delays(delays) {}

    // Poolable
    void onTake(const device::PoolPlacement&) override {
        active = true;
        ++takes;
    }
    void onReturn() override {
        // Without this, a step left over from a running pour could change the state of the view
        // after the pool has given it to another tube.
        life.renew();
        hooks = {};
        viewState = BeakerViewState::Idle;
        progress = 0;
        incomingCount = 0;
        active = false;
    }

    // TubeView
    void Bind(const core::Board& b, int i, int base, bool isSpecial) override {
        life.renew();
        // Only the address is kept, so the board must outlive the binding. Later changes to the
        // model are seen through it without binding again.
        board = &b;
        tube = i;
        sortBase = base;
        special = isSpecial;
        viewState = BeakerViewState::Idle;
        progress = 0;
        incomingCount = 0;
        lifted = capShown = drainTap = canMark = cannotMark = false;
        bright = true;
        // Has to come after board and tube are set, because model() reads both.
        shownUnits = model().count();
    }
    void SetHooks(TubeViewHooks h) override { hooks = std::move(h); }
    // Breaks off any animation and shows the model as it is now. Pours still on their way into
    // this tube are forgotten too: their steps find the old life ended and leave incomingCount
    // alone.
    void ResetToModel() override {
        life.renew();
        progress = 0;
        incomingCount = 0;
        lifted = false;
        shownUnits = model().count();
        capShown = model().isDone() && model().isFull() && !model().isEmpty();
        canMark = cannotMark = false;
        bright = true;
        viewState = BeakerViewState::Idle;
        ++resets;
    }
    void Lift() override { lifted = true; }
    // Takes half a second, with the state at Returning meanwhile, whereas Drop is back to Idle
    // within the call.
    void PutDown() override {
        lifted = false;
        ++putDowns;
        viewState = BeakerViewState::Returning;
        later(0.5f, [this] { viewState = BeakerViewState::Idle; });
    }
    void Drop() override {
        lifted = false;
        viewState = BeakerViewState::Idle;
    }
    void PourTo(TubeView& target, int count) override { start(target, count, false); }
    // Drains come with a negative count, so the sign is turned here: -2 becomes 2, which start
    // needs for its two seconds of waiting.
    void DrainTo(TubeView& target, int count) override { start(target, -count, true); }
    void SyncUnits(bool, bool) override { shownUnits = model().count(); }
    void RefreshFromModel() override { shownUnits = model().count(); }
    void RefreshCap() override {
        capShown = model().isDone() && model().isFull() && !model().isEmpty();
    }
    void SlideIn() override {
        viewState = BeakerViewState::SlidingIn;
        later(0.5f, [this] { viewState = BeakerViewState::Idle; });
    }
    void SetDrainMode(bool on) override {
        // Only a mixed tube that is not done gets the tap; switching the mode off removes it in
        // every case.
        drainTap = on && !model().isDone() && !model().isSingleColor();
    }
    // Switching a mark on also sets the brightness, bright here and dark for the opposite mark.
    // Switching it off leaves the brightness as it was, so the caller has to restore that with
    // SetBright.
    void ShowCanReceive(bool on) override {
        canMark = on;
        if (on) bright = true;
    }
    void ShowCannotReceive(bool on) override {
        cannotMark = on;
        if (on) bright = false;
    }
    void SetBright(bool on) override { bright = on; }
    // A tube with a pour still coming in cannot be picked, even when its model already holds the
    // new units.
    bool IsSelectable() const override { return !model().isDone() && incomingCount == 0; }
    int index() const override { return tube; }
    BeakerViewState state() const override { return viewState; }
    float pourProgress() const override { return progress; }

    // Valid only after Bind, since board is null before that.
    const core::BeakerModel& model() const { return (*board)[tube]; }

    sdk::DelayRoutines& delays;
    sdk::OwnerToken life;
    TubeViewHooks hooks;
    const core::Board* board = nullptr;
    int tube = -1, sortBase = 0, shownUnits = 0, incomingCount = 0, takes = 0, resets = 0,
        putDowns = 0;
    bool special = false, active = false, lifted = false, capShown = false, drainTap = false;
    bool canMark = false, cannotMark = false, bright = true;
    float progress = 0;
    BeakerViewState viewState = BeakerViewState::Idle;
    float x = 0;

private:
    // Schedules a step for the current life of this view. Once life is renewed, the step no longer
    // runs.
    void later(float seconds, std::function<void()> step) {
        delays.DelayByTime(seconds, life.ref(), std::move(step));
    }

    // Runs a whole pour or drain as nested steps: 0.25 s to move, one second per unit, 0.25 s to
    // return. A pour of 3 units thus calls onPourFinished after 3.5 s. Each step is scheduled by
    // the one before it, so renewing life at any point ends the chain.
    void start(TubeView& targetView, int count, bool drain) {
        auto& target = static_cast<FakeTubeView&>(targetView);
        lifted = false;
        progress = static_cast<float>(count);
        viewState = drain ? BeakerViewState::MovingToDrain : BeakerViewState::MovingToPour;
        // A counter and not a flag, because several tubes can pour into one target; only the last
        // to finish sets it back to Idle.
        ++target.incomingCount;
        target.viewState = BeakerViewState::Receiving;
        // Taken before the waiting begins: by the end of the pour the target may have been reset,
        // bound again or returned to the pool.
        sdk::OwnerRef targetLife = target.life.ref();
        later(0.25f, [this, &target, targetLife, count, drain] {
            if (hooks.playPourSound) hooks.playPourSound(count);
            viewState = drain ? BeakerViewState::Draining : BeakerViewState::Pouring;
            later(static_cast<float>(count), [this, &target, targetLife, drain] {
                progress = 0;
                shownUnits = model().count();
                // The order matters. If the target has started a new life, its counter was already
                // set to 0, and counting down would make it -1 and the tube unselectable.
                if (targetLife.alive() && --target.incomingCount == 0) {
                    target.viewState = BeakerViewState::Idle;
                    target.RefreshCap();
                }
                viewState =
                    drain ? BeakerViewState::ReturningFromDrain : BeakerViewState::Returning;
                later(0.25f, [this] {
                    viewState = BeakerViewState::Idle;
                    // Comes last, so the hook finds the view at rest and may start something new
                    // with it.
                    if (hooks.onPourFinished) hooks.onPourFinished(*this);
                });
            });
        });
    }
};

class FakeScene : public BoardScene {
public:
    // The factory captures this and builds a view when the pool asks for one, so the scene must
    // stay at the address where it was built.
    explicit FakeScene(sdk::DelayRoutines& delays)
        : delays(delays),
          beaker("Beaker 1", [this] { return std::make_unique<FakeTubeView>(this->delays); }) {}

    void ShowBoard(bool shown) override { boardShown = shown; }
    TubeView* TakeView(int row) override {
        auto* view = pools.SpawnAs<FakeTubeView>(beaker);
        // A view from the pool may still have the position of its last use. The row is only noted,
        // not stored in the view.
        view->x = 0;
        lastRow = row;
        return view;
    }
    void ReturnView(TubeView& view) override { pools.Despawn(static_cast<FakeTubeView&>(view)); }
    void PlaceTube(TubeView& view, float localX) override {
        static_cast<FakeTubeView&>(view).x = localX;
    }
    void PlaceRow(int row, float localY) override { rowY[row] = localY; }
    void ShowTutorialHand(int tube, float below, float seconds) override {
        tutorialHand = tube;
        (void)below, (void)seconds;
    }
    void HideTutorialHand() override { tutorialHand = -1; }
    // The hand does not travel on the clock. The callback is kept in handArrived for the test to
    // call when the hand should arrive, and another move replaces it.
    void MoveHintHand(int from, int to, float seconds, std::function<void()> arrived) override {
        handMoves.push_back({from, to});
        handSeconds = seconds;
        handArrived = std::move(arrived);
    }
    void ShowHintHand(bool shown) override { hintHand = shown; }
    bool HintHandShown() const override { return hintHand; }
    void FitCamera(BoardSize size, bool smooth) override { fits.push_back({size, smooth}); }

    // The cast holds because the manager's views come from TakeView; an index outside the list
    // makes at() throw.
    FakeTubeView& view(const GamePlayManager& manager, int i) const {
        return static_cast<FakeTubeView&>(*manager.views().at(static_cast<std::size_t>(i)));
    }

    sdk::DelayRoutines& delays;
    device::PoolTemplate beaker;
    // Declared after beaker and therefore destroyed before it.
    device::SmartPool pools;
    bool boardShown = false, hintHand = false;
    int tutorialHand = -1, lastRow = -1;
    std::map<int, float> rowY;
    std::vector<std::pair<int, int>> handMoves;
    float handSeconds = 0;
    std::function<void()> handArrived;
    std::vector<std::pair<BoardSize, bool>> fits;
};

struct RecordingScreen : GameplayScreen {
    void ShowNoti(const std::string& key) override { notices.push_back(key); }
    void ActiveIgnorUI(bool on) override { blocked = on; }
    void ActiveTutorial(const std::string& key) override { tutorials.push_back(key); }
    // A dash stands for hiding, so one list shows in which order tutorials came and went.
    void HideTutorial() override { tutorials.push_back("-"); }
    void SuggestHintDelay(int seconds) override { suggestHintAfter = seconds; }
    void CancelSuggestHint() override { suggestHintAfter = -1; }
    void SuggestPowerupWhenFail() override { ++powerupSuggestions; }
    std::vector<std::string> notices, tutorials;
    bool blocked = false;
    // -1 means that no hint is waiting, either because none was asked for or because it was
    // cancelled.
    int suggestHintAfter = -1, powerupSuggestions = 0;
};

struct RecordingSounds : PlaySounds {
    int PourClipCount() const override { return 4; }
    void PlayPour(int clip) override { pours.push_back(clip); }
    void PlaySelect() override { ++selects; }
    void PlayUndo() override { ++undos; }
    void PlayExtraTube() override { ++extraTubes; }
    std::vector<int> pours;
    int selects = 0, undos = 0, extraTubes = 0;
};

struct RecordingAnalytics : PlayAnalytics {
    void LogUsePowerUp(TypeBuff buff, int) override { used.push_back(buff); }
    std::vector<TypeBuff> used;
};

// Rules for one fixed level text.
struct TextRules : LevelRules {
    explicit TextRules(std::string text, int level = 7) : text(std::move(text)), level(level) {}
    int GetLevel() const override { return level; }
    std::string LoadLevelText() override { return text; }
    bool IsFirstTutorialLevel() const override { return firstTutorial; }
    bool ShowMoveTargets() const override { return moveTargets; }
    void LogReplay(int depth, const std::string& stuck, int seconds) override {
        replays.push_back({depth, stuck});
        (void)seconds;
    }
    void LogWin(int seconds) override { wins.push_back(seconds); }
    // The callback runs inside this call, as if the player had closed the victory screen at once.
    // The win is counted first, so code run by the callback already sees it.
    void ShowVictory(std::function<void()> callback) override {
        ++victories;
        if (callback) callback();
    }
    std::string text;
    int level;
    bool firstTutorial = false, moveTargets = false;
    std::vector<std::pair<int, std::string>> replays;
    std::vector<int> wins;
    int victories = 0;
};

}  // namespace tt::play::test
