/*
 * Runs one level at a time: text is loaded into the model `tubes`, each tube gets a pooled view,
 * and taps, power-ups and hints end in moves on that model. The model changes at once and the
 * views animate after it, so help and victory wait for a view to report rest or for `Update` to
 * notice. `tubeViews`, `tubeRows`, `sortBases` and `tubeXs` are parallel lists indexed like
 * `tubes`. `SetUpLevel` resets the per-level state and comes before any input. Delayed work is
 * tied to `levelLife` or `autoHintLife`, and renewing a token cancels what was bound to it.
 */
#include "play/GamePlayManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/HintSolver.h"
#include "core/LevelLoader.h"
#include "core/SearchNode.h"
#include "core/SegmentComparer.h"
#include "sdk/game/GameLog.h"

namespace tt::play {
namespace {

// Used while no mode has been chosen: an empty level.
class NoRules : public LevelRules {
public:
    int GetLevel() const override { return 0; }
    std::string LoadLevelText() override { return {}; }
};

NoRules& noRules() {
    static NoRules rules;
    return rules;
}
GameplayScreen& noScreen() {
    static GameplayScreen screen;
    return screen;
}
PlaySounds& noSounds() {
    static PlaySounds sounds;
    return sounds;
}
PlayAnalytics& noAnalytics() {
    static PlayAnalytics analytics;
    return analytics;
}

// A result left at its defaults means no solution: `success` stays false and `path` empty.
struct SolveOutcome {
    bool success = false;
    std::vector<core::PourMove> path;
};

// The solver calls back from inside its search; the board is only touched after it returned.
SolveOutcome solve(const core::Board& board) {
    SolveOutcome outcome;
    core::HintSolver::Solve(
        board, core::SegmentComparer{},
        [&](const std::vector<core::PourMove>& path) {
            outcome.success = true;
            // Copied, because the reference handed in is only good during the callback.
            outcome.path = path;
        },
        [&] { outcome.success = false; });
    return outcome;
}

// Wraps a callback that someone else holds, so that it does nothing once its owner token has been
// renewed or destroyed. The liveness test is made at each call, not when the wrapper is built.
std::function<void()> guarded(sdk::OwnerRef owner, std::function<void()> action) {
    return [owner, action = std::move(action)] {
        if (owner.alive()) action();
    };
}

}  // namespace

// The four collaborator pointers start at the do-nothing objects and the setters put those back
// for null, so the rest of the class calls through them without a null test.
GamePlayManager::GamePlayManager(platform::KeyValueStore& store, sdk::DelayRoutines& delays,
                                 BoardScene& scene)
    : delays(delays),
      scene(scene),
      playSettings(store),
      currentRules(&noRules()),
      screen(&noScreen()),
      sounds(&noSounds()),
      analytics(&noAnalytics()),
      countConfigs(DefaultCountConfigs()) {}

// The views hold hooks that capture `this`, so they must go back to the pool before the manager
// dies; the scene therefore has to be still alive here.
GamePlayManager::~GamePlayManager() {
    ClearBoard();
}

void GamePlayManager::SetRules(LevelRules* rules) {
    currentRules = rules ? rules : &noRules();
}
void GamePlayManager::SetScreen(GameplayScreen* gameplay) {
    screen = gameplay ? gameplay : &noScreen();
}
void GamePlayManager::SetSounds(PlaySounds* players) {
    sounds = players ? players : &noSounds();
}
void GamePlayManager::SetAnalytics(PlayAnalytics* sink) {
    analytics = sink ? sink : &noAnalytics();
}

// The list must never become empty: the clamp below subtracts one from its unsigned size, and
// `countConfig` indexes it unchecked. With index 2 and a new list of one entry, the index falls to
// 0.
void GamePlayManager::SetCountConfigs(std::vector<DataBeakerCountConfig> configs) {
    countConfigs = configs.empty() ? DefaultCountConfigs() : std::move(configs);
    countConfigIndex = std::min(countConfigIndex, countConfigs.size() - 1);
}

const DataBeakerCountConfig& GamePlayManager::countConfig() const {
    return countConfigs[countConfigIndex];
}

// ---- moves, for the journal -------------------------------------------------------------

GamePlayManager::MoveScope::MoveScope(GamePlayManager& manager) : manager(manager) {
    // Only the outermost scope reaches the journal. `RestoreLevel` raises the depth to 1 and the
    // `SetUpLevel` inside it to 2, yet the journal sees a single begin and end.
    if (manager.moveDepth++ == 0 && manager.journal) manager.journal->BeginMove();
}

// Runs on every way out of a method, early returns included, so the depth always comes back to
// where it was.
GamePlayManager::MoveScope::~MoveScope() {
    if (--manager.moveDepth == 0 && manager.journal) manager.journal->EndMove();
}

// The enum value is the index into `spent`, so a new power-up with a higher value needs a larger
// array there and in `Progress`.
void GamePlayManager::Spent(TypeBuff buff) {
    if (buff != TypeBuff::None) ++spent[static_cast<std::size_t>(buff)];
}

// ---- level life -------------------------------------------------------------------------

bool GamePlayManager::SetUpLevel() {
    // Held to the end, so the journal's end of move comes when the new board is complete or the
    // text has been refused.
    MoveScope move(*this);
    ++setUps;
    if (hooks.onSetUp) hooks.onSetUp();
    suggestions = playSettings.ReadSuggestions();
    screen->CancelSuggestPowerupCurrent();
    screen->CancelSuggestHint();

    // `realClock` is never reset; a level's real duration is the difference from this mark.
    levelStartTime = realClock;
    playSeconds = 0.0f;
    hint.clear();
    paused = false;
    victoryBegun = false;
    solvedByMove = false;
    levelLife.renew();  // a victory still waiting belongs to the old level

    screen->HideAlpha();
    screen->HideNoti();
    screen->CheckShowSkip();
    BlockButtons(false);

    scene.ShowBoard(true);
    drainArmed = false;
    selectedTube = -1;
    moves.clear();
    addedTubes = 0;
    spent = {};
    // Views go back before the model is replaced below, since they are bound to the old board by
    // index.
    ClearBoard();
    StopAutoHint();
    // Callbacks of a power-up armed on the previous level must not be run by this one.
    onDrainUsed = onHintUsed = onHintFailed = nullptr;

    std::string name = "level " + std::to_string(currentRules->GetLevel());
    const core::LevelLayoutLimits layout = LayoutLimits(countConfigs);
    loadedText = currentRules->LoadLevelText();
    auto loaded = core::LoadLevel(name, loadedText, &layout);
    // By now the old views are gone, so a refusal leaves an empty board with no views rather than
    // half of a level.
    if (!loaded) {
        sdk::GameLog::Error("Level set-up refused: " + loaded.error);
        tubes = core::Board{};
        return false;
    }
    // The board must be in place before any `CreateBeaker`, which binds views to the member
    // `tubes`. Only the board is moved out of the loaded level; `rows` still refers to valid data.
    tubes = std::move(loaded.level->board);
    const std::vector<int>& rows = loaded.level->rows;
    levelRowCount = std::max(1, static_cast<int>(rows.size()));
    // The row count picks the configuration: one row gives index 0, three rows index 2, held to
    // the last entry when the list is shorter. Layout, tube limit and camera box depend on it, so
    // it is set before them.
    countConfigIndex =
        std::min<std::size_t>(static_cast<std::size_t>(levelRowCount - 1), countConfigs.size() - 1);

    // Upper rows get the higher band of sort bases: with three rows they start at 20, 10 and 0.
    // Tubes are created row by row, in the order the board numbers them.
    for (int r = 0; r < static_cast<int>(rows.size()) && r < kBoardRows; ++r) {
        for (int t = 0; t < rows[static_cast<std::size_t>(r)]; ++t)
            CreateBeaker(r, (levelRowCount - 1 - r) * 10);
        LayOutRow(r);
    }
    LayOutRows();
    UpdateTutorial();
    scene.FitCamera(countConfig().GetBoardSize(rowSizes), false);
    RestartAutoHint();
    return true;
}

// Adds the view for the next tube index and appends to all parallel lists together. The tube must
// already be in `tubes`, as `index` is simply the number of views so far.
void GamePlayManager::CreateBeaker(int row, int base) {
    int index = static_cast<int>(tubeViews.size());
    TubeView* view = scene.TakeView(row);
    if (view == nullptr) {
        sdk::GameLog::Error("No tube view for tube " + std::to_string(index));
        return;
    }
    // The tube's place in its row is added to the band: the third tube of a row with base 10
    // prefers 12.
    int sortBase = UniqueSortBase(base + rowSizes[static_cast<std::size_t>(row)]);
    view->Bind(tubes, index, sortBase, currentRules->IsSpecialLevel());
    // The hooks capture `this`; they stay valid because `ClearBoard` returns each view to the
    // pool, where its hooks are dropped.
    view->SetHooks(TubeViewHooks{
        [this](TubeView& source) { OnPourFinished(source); },
        [this](TubeView& tapped) { OnTubeTapped(tapped); },
        [this](int count) { PlayPourSound(count); },
    });
    tubeViews.push_back(view);
    tubeRows.push_back(row);
    sortBases.push_back(sortBase);
    // A placeholder that keeps the lists the same length until `LayOutRow` writes the real
    // position.
    tubeXs.push_back(0.0f);
    ++rowSizes[static_cast<std::size_t>(row)];
    view->ResetToModel();
}

// Counts up from the preferred value to the first free one: with 10, 11 and 12 taken, a wish for
// 11 gives 13.
int GamePlayManager::UniqueSortBase(int preferred) const {
    int base = preferred;
    while (std::find(sortBases.begin(), sortBases.end(), base) != sortBases.end()) ++base;
    return base;
}

// Recomputes a whole row, because one more tube shifts the others. If the layout gives no
// positions, the row stays as it was.
void GamePlayManager::LayOutRow(int row) {
    auto xs = LayOutRowX(countConfig(), rowSizes[static_cast<std::size_t>(row)]);
    if (!xs) return;
    std::size_t t = 0;
    // `i` runs over the whole board and `t` only over this row: with rows 0, 0, 1, 1, laying out
    // row 1 gives tubes 2 and 3 the first and second position.
    for (std::size_t i = 0; i < tubeViews.size(); ++i) {
        if (tubeRows[i] != row) continue;
        tubeXs[i] = (*xs)[t++];
        scene.PlaceTube(*tubeViews[i], tubeXs[i]);
    }
}

// An empty second row is taken as a one-row board, so only row 0 is placed.
void GamePlayManager::LayOutRows() {
    rowYs = LayOutRowsY(rowSizes, rowSpacing);
    if (rowSizes[1] == 0) {
        scene.PlaceRow(0, rowYs[0]);
        return;
    }
    int shown = rowSizes[2] > 0 ? 3 : 2;
    for (int r = 0; r < shown; ++r) scene.PlaceRow(r, rowYs[static_cast<std::size_t>(r)]);
}

float GamePlayManager::TubeX(int tube) const {
    return tubeXs[static_cast<std::size_t>(tube)];
}
float GamePlayManager::TubeY(int tube) const {
    return rowYs[static_cast<std::size_t>(tubeRows[static_cast<std::size_t>(tube)])];
}

void GamePlayManager::UpdateTutorial() {
    if (currentRules->IsFirstTutorialLevel() && !tubeViews.empty()) {
        // Zero seconds puts the hand there without travel; the tap on tube 0 later moves it to
        // tube 1 in half a second.
        scene.ShowTutorialHand(0, 1.5f, 0.0f);
        screen->ActiveTutorial("tut_1.1");
    } else {
        scene.HideTutorialHand();
        screen->HideTutorial();
    }
    if (currentRules->IsSecondTutorialLevel()) screen->ActiveTutorial("tut_2");
}

// History length, elapsed time and stuck state are gathered before `SetUpLevel`, which clears the
// history and moves the start mark. The seconds are real time, pauses included.
void GamePlayManager::Restart() {
    if (hooks.onRestart) hooks.onRestart();
    int depth = static_cast<int>(moves.size());
    int seconds = static_cast<int>(realClock - levelStartTime);
    // The callback runs before this call returns, so capturing the locals by reference is sound.
    GetStuckStateCurrentLevel(
        [&](const std::string& stuck) { currentRules->LogReplay(depth, stuck, seconds); }, "");
    SetUpLevel();
}

// Clears the views and their lists only; model, history and selection remain until the next set-up
// replaces them.
void GamePlayManager::ClearBoard() {
    // Back to the pool: each view stops its tweens and drops the hooks that point here.
    for (TubeView* view : tubeViews) scene.ReturnView(*view);
    tubeViews.clear();
    tubeRows.clear();
    sortBases.clear();
    tubeXs.clear();
    rowSizes = {};
}

void GamePlayManager::CloseBoard() {
    scene.ShowBoard(false);
    StopAutoHint();
    ClearBoard();
}

// Sets the level up, replays the saved moves on a copy, compares the result with the saved board,
// and only then changes the real one. Each refusal after the first set-up builds the level again.
bool GamePlayManager::RestoreLevel(const Progress& saved, const core::Board& board,
                                   std::string* why) {
    MoveScope move(*this);
    auto refuse = [&](const std::string& reason) {
        if (why) *why = reason;
        SetUpLevel();
        return false;
    };
    if (!SetUpLevel()) {
        if (why) *why = "its level cannot be set up";
        return false;
    }
    if (saved.addedTubes < 0 || tubes.size() + saved.addedTubes > countConfig().maxTubes)
        return refuse("it adds more tubes than the board takes");
    // Replayed on a copy first: nothing on screen changes unless every move still fits.
    core::Board walk = tubes;
    // All extra tubes come first, because a saved move may name one. They are appended, so the
    // numbers of the original tubes do not change.
    for (int i = 0; i < saved.addedTubes; ++i) walk.AddEmptyTube();
    for (const PourRecord& m : saved.moves) {
        const int size = walk.size();
        // Checked before indexing; the tests for `m.count` and the pour rules below read both
        // tubes.
        if (m.from == m.to || m.from < 0 || m.to < 0 || m.from >= size || m.to >= size)
            return refuse("a move names a tube the board does not have");
        // The sign of the saved count picks the kind of move: 2 must pour exactly two units, -2
        // must drain exactly two. An illegal move leaves 0 and is refused, as is one that moves
        // another amount.
        int count = 0;
        if (m.count > 0 && walk[m.from].CanPour(walk[m.to]))
            count = walk[m.from].Pour(walk[m.to]);
        else if (m.count < 0 && walk[m.from].CanDrain(walk[m.to]))
            count = -walk[m.from].Drain(walk[m.to]);
        if (count == 0 || count != m.count) return refuse("a move does not play on its level");
    }
    if (!(walk == board)) return refuse("its moves do not make the saved board");
    if (core::AllDone(walk)) return refuse("the saved board is solved");
    // Adds views as well as tubes. It must run before `tubes` takes over `walk`, which already
    // holds the extra tubes and would otherwise get them twice.
    for (int i = 0; i < saved.addedTubes; ++i) AddTubeToBoard();
    tubes = std::move(walk);
    moves = saved.moves;
    addedTubes = saved.addedTubes;
    spent = saved.spent;
    // The views were drawn from the fresh level; the replay went past them, so they are redrawn
    // from the new model.
    for (TubeView* view : tubeViews) view->ResetToModel();
    scene.FitCamera(countConfig().GetBoardSize(rowSizes), false);
    RestartAutoHint();
    return true;
}

// Can be reached from a finished pour and from `Update`, among others; `victoryBegun` lets the
// first call through and holds until the next set-up.
void GamePlayManager::StartVictory() {
    if (victoryBegun) return;
    MoveScope move(*this);
    victoryBegun = true;
    // Also reached by a skip, which never went through a winning pour: nothing may be
    // pressed (a restart would rebuild the level under the victory) until the next set-up.
    BlockButtons(true);
    StopAutoHint();
    currentRules->LogWin(static_cast<int>(playSeconds));
    // The pointer is copied so that a `SetRules` during the wait does not change whose victory is
    // shown. Those rules must live at least that long.
    LevelRules* rules = currentRules;
    delays.DelayByRealTime(1.0f, levelLife.ref(),
                           [this, rules] { rules->ShowVictory([this] { CloseBoard(); }); });
}

void GamePlayManager::BlockButtons(bool on) {
    uiBlocked = on;
    screen->ActiveIgnorUI(on);
}

// Pausing stops the play clock but not the real one. Negative, infinite or NaN steps are dropped,
// so neither clock runs backwards.
void GamePlayManager::Update(float gameDeltaSeconds, float realDeltaSeconds) {
    if (std::isfinite(realDeltaSeconds) && realDeltaSeconds > 0) realClock += realDeltaSeconds;
    if (!paused && std::isfinite(gameDeltaSeconds) && gameDeltaSeconds > 0)
        playSeconds += gameDeltaSeconds;
    // A receiving tube settles a frame after its last pourer left it; catch a win that
    // no view's rest callback saw.
    if (!victoryBegun && solvedByMove && !tubeViews.empty() && IsSolved() && AllTubesIdle())
        StartVictory();
}

// ---- input ------------------------------------------------------------------------------

bool GamePlayManager::CurrentView(const TubeView& view) const {
    // Compares the address as well as the index: a view left from an earlier board may carry an
    // index that now belongs to another view.
    int i = view.index();
    return i >= 0 && i < static_cast<int>(tubeViews.size()) &&
           tubeViews[static_cast<std::size_t>(i)] == &view;
}

void GamePlayManager::ClearMarks(TubeView& view) {
    view.ShowCanReceive(false);
    view.ShowCannotReceive(false);
}

void GamePlayManager::OnTubeTapped(int index, bool overButton) {
    if (index < 0 || index >= static_cast<int>(tubeViews.size())) return;
    OnTubeTapped(*tubeViews[static_cast<std::size_t>(index)], overButton);
}

// The first tap selects and lifts a tube; the second tries to move from it to the tapped one and
// ends the selection whether or not that worked.
void GamePlayManager::OnTubeTapped(TubeView& view, bool overButton) {
    if (paused || overButton || !CurrentView(view)) return;
    MoveScope move(*this);
    // A tube in flight has its touch area off; taps that reach it another way are dropped too.
    if (isPouringOut(view.state()) || view.state() == BeakerViewState::ReturningFromDrain ||
        view.state() == BeakerViewState::SlidingIn)
        return;
    int i = view.index();
    bool tutorial = currentRules->IsFirstTutorialLevel();
    if (selectedTube >= 0) {
        // A second tap on the same tube normally goes through `TryPour`, which refuses it and puts
        // the tube down. In the first tutorial it is ignored, so the tube stays lifted.
        if (!(tutorial && i == selectedTube)) {
            if (tutorial) {
                scene.HideTutorialHand();
                screen->HideTutorial();
            }
            int count = TryPour(selectedTube, i);
            selectedTube = -1;
            // A successful drain has already disarmed the mode and cleared the marks in `TryPour`;
            // a refused one is still armed and is cleared here.
            if (currentRules->ShowMoveTargets() || drainArmed)
                for (TubeView* other : tubeViews) ClearMarks(*other);
            // Only a move that changed the board can have made it a dead end.
            if (count != 0 && playSettings.AUTO_HINT_FAIL() > 0) CheckDeadEnd();
        }
        for (TubeView* other : tubeViews) other->SetBright(true);
    } else if (view.IsSelectable() && (!drainArmed || !tubes[i].isSingleColor())) {
        if (tutorial && i != 0) return;
        selectedTube = i;
        view.Lift();
        sounds->PlaySelect();
        if (tutorial && tubeViews.size() > 1) {
            scene.ShowTutorialHand(1, 1.5f, 0.5f);
            screen->ActiveTutorial("tut_1.2");
        }
        const core::BeakerModel& source = tubes[i];
        // Each other tube shows whether it can take the selected one's liquid: with marks when the
        // rules show targets or a drain is armed, otherwise by dimming those that cannot.
        for (std::size_t j = 0; j < tubeViews.size(); ++j) {
            if (static_cast<int>(j) == i) continue;
            TubeView& other = *tubeViews[j];
            const core::BeakerModel& target = tubes[static_cast<int>(j)];
            if (currentRules->ShowMoveTargets()) {
                bool can = drainArmed ? source.CanDrain(target) : source.CanPour(target);
                can ? other.ShowCanReceive(true) : other.ShowCannotReceive(true);
            } else if (drainArmed) {
                // A drain target must also be at rest, whereas a pour target is judged by the
                // model alone.
                bool can = other.state() == BeakerViewState::Idle && source.CanDrain(target);
                can ? other.ShowCanReceive(true) : other.ShowCannotReceive(true);
            } else {
                other.SetBright(source.CanPour(target));
            }
        }
    }
    RestartAutoHint();
}

// Makes dragging work: the press selects a tube and a release over another one counts as the
// second tap. Released over the same tube or over none, the selection stays.
void GamePlayManager::OnTouchReleased(int hitTube, bool overButton) {
    if (paused || overButton || selectedTube < 0) return;
    if (hitTube >= 0 && hitTube != selectedTube) OnTubeTapped(hitTube);
}

// Plays a move on the model and starts the matching animation; returns what `ApplyMove` returned.
int GamePlayManager::TryPour(int from, int to) {
    int count = ApplyMove(from, to);
    // A bad index has already made the count 0, but the source view is still needed below to put
    // it down. For a non-zero count, `to` has been checked by `ApplyMove`.
    if (from < 0 || from >= static_cast<int>(tubeViews.size())) return count;
    TubeView& source = *tubeViews[static_cast<std::size_t>(from)];
    if (count == 0) {
        source.PutDown();
        sounds->PlaySelect();
    } else if (count > 0) {
        source.PourTo(*tubeViews[static_cast<std::size_t>(to)], count);
    } else {
        source.DrainTo(*tubeViews[static_cast<std::size_t>(to)], count);
        drainArmed = false;
        for (TubeView* other : tubeViews) {
            if (other == &source) continue;
            other->SetDrainMode(false);
            ClearMarks(*other);
        }
    }
    return count;
}

// The one place where a player's or hint's move changes the model. Returns the units moved,
// positive for a pour and negative for a drain, or 0 with nothing changed.
int GamePlayManager::ApplyMove(int from, int to) {
    int size = tubes.size();
    if (from == to || from < 0 || to < 0 || from >= size || to >= size) return 0;
    // Views and tubes are paired by index, so no move is taken while their numbers differ.
    if (static_cast<int>(tubeViews.size()) != size) return 0;
    int count = 0;
    if (drainArmed) {
        if (!tubes[from].CanDrain(tubes[to])) return 0;
        count = tubes[from].Drain(tubes[to]);
        Spent(TypeBuff::Drain);
        // The member is emptied before the call, so the callback runs once and may itself arm
        // another drain without being overwritten.
        if (auto used = std::exchange(onDrainUsed, nullptr)) used();
        analytics->LogUsePowerUp(TypeBuff::Drain, currentRules->GetLevel());
        hint.clear();
        count = -count;
    } else {
        if (!tubes[from].CanPour(tubes[to])) return 0;
        count = tubes[from].Pour(tubes[to]);
    }
    // The signed count is what undo and restore need: two units drained from tube 0 to 3 are kept
    // as {0, 3, -2}.
    moves.push_back(PourRecord{from, to, count});
    tubeViews[static_cast<std::size_t>(to)]->SyncUnits(true, false);
    // Known at the tap, while the liquid is still moving on screen: buttons are blocked now, and
    // victory waits until all tubes are idle.
    if (IsSolved()) {
        solvedByMove = true;
        BlockButtons(true);
        sdk::GameLog::Debug("WIn");
    }
    return count;
}

// With several pours in flight, the win is started by the report that finds the last tube at rest,
// or else by `Update`.
void GamePlayManager::OnPourFinished(TubeView& source) {
    if (!CurrentView(source)) return;
    // A hint may pour out of a capped tube; its cap must go once it is back at rest.
    if (source.state() == BeakerViewState::Idle) source.RefreshCap();
    if (IsSolved() && AllTubesIdle()) {
        StartVictory();
    } else if (core::IsStuck(tubes)) {
        SuggestPowerupOnFail();
    } else {
        SuggestHintIfFewMoves();
    }
}

// Silent while another pour is further along: for count 1, a view at progress 2.5 keeps its sound.
// A negative clip index plays nothing, though the old sound has been stopped.
void GamePlayManager::PlayPourSound(int count) {
    for (const TubeView* view : tubeViews)
        if (isPouringOut(view->state()) && view->pourProgress() > static_cast<float>(count)) return;
    sounds->StopPour();
    int clip = PourClipIndex(count, sounds->PourClipCount());
    if (clip >= 0) sounds->PlayPour(clip);
}

void GamePlayManager::Deselect() {
    if (selectedTube < 0) return;
    for (TubeView* view : tubeViews) {
        // Only tubes at rest are lowered; one in flight keeps its animation.
        if (view->state() == BeakerViewState::Idle) view->Drop();
        ClearMarks(*view);
        view->SetBright(true);
    }
    selectedTube = -1;
}

// True for an empty board too, which is why `Update` tests for views first.
bool GamePlayManager::AllTubesIdle() const {
    return std::all_of(tubeViews.begin(), tubeViews.end(),
                       [](const TubeView* view) { return view->state() == BeakerViewState::Idle; });
}

bool GamePlayManager::IsSolved() const {
    return core::AllDone(tubes);
}

// ---- power-ups --------------------------------------------------------------------------

void GamePlayManager::Undo(Callback onSuccess, Callback onFail) {
    // Takes back the latest pour or drain. A drain taken back stays counted in `spent`, and the
    // undo is counted beside it.
    MoveScope move(*this);
    if (moves.empty()) {
        if (onFail) onFail();
        screen->ShowNoti("no_step_back");
        RestartAutoHint();
        return;
    }
    Deselect();
    PourRecord last = moves.back();
    // Called on the tube that received, giving back to the one that poured; the count's sign tells
    // a drain from a pour.
    tubes[last.to].TakeBack(tubes[last.from], last.count);
    for (int tube : {last.from, last.to}) {
        TubeView& view = *tubeViews[static_cast<std::size_t>(tube)];
        view.RefreshFromModel();
        view.SetDrainMode(drainArmed);
        // A pour out of a completed tube taken back makes it complete again.
        view.RefreshCap();
    }
    moves.pop_back();
    hint.clear();
    Spent(TypeBuff::Undo);
    if (onSuccess) onSuccess();
    sounds->PlayUndo();
    analytics->LogUsePowerUp(TypeBuff::Undo, currentRules->GetLevel());
    SuggestHintIfFewMoves();
    RestartAutoHint();
}

void GamePlayManager::Hint(Callback onSuccess, Callback onFail) {
    MoveScope move(*this);
    hint.clear();
    // Solver moves are pours; with the drain still armed, `ApplyMove` would drain instead. The
    // null callback also drops the one waiting for that drain.
    if (drainArmed) ToggleDrain(nullptr);
    Deselect();
    // On a board that is already solved, neither callback runs.
    onHintUsed = std::move(onSuccess);
    onHintFailed = std::move(onFail);
    if (!IsSolved()) {
        SolveOutcome outcome = solve(tubes);
        if (outcome.success && !outcome.path.empty()) {
            hint = std::move(outcome.path);
            PlayHintMove();
        } else {
            hint.clear();
            if (onHintFailed) onHintFailed();
            screen->ShowNoti("hint_fail");
            SuggestPowerupOnFail();
        }
    }
    RestartAutoHint();
}

// Needs a non-empty `hint`, which `Hint` checks before calling.
void GamePlayManager::PlayHintMove() {
    Deselect();
    for (TubeView* view : tubeViews) {
        if (!view->IsSelectable() || view->pourProgress() > 0.0f ||
            view->state() != BeakerViewState::Idle) {
            // Cuts animations short so the move can start at once. Nothing is lost, as the model
            // already holds the result of those pours.
            view->ResetToModel();
            sdk::GameLog::Debug("Reset tube " + std::to_string(view->index()));
        }
    }
    // The path is read from its end: the last element is the next move. It is copied because the
    // path is emptied below.
    core::PourMove next = hint.back();
    int count = TryPour(next.from, next.to);
    hint.pop_back();
    // The rest of the path is dropped, so the next hint solves the board afresh.
    hint.clear();
    if (count == 0) return;  // nothing played, nothing spent
    Spent(TypeBuff::Hint);
    if (onHintUsed) onHintUsed();
    analytics->LogUsePowerUp(TypeBuff::Hint, currentRules->GetLevel());
}

// Only arms or disarms; the drain is spent in `ApplyMove` when liquid moves. Disarming replaces
// the waiting callback, so a cancelled drain costs nothing.
void GamePlayManager::ToggleDrain(Callback onUsed) {
    MoveScope move(*this);
    Deselect();
    onDrainUsed = std::move(onUsed);
    drainArmed = !drainArmed;
    for (TubeView* view : tubeViews) {
        view->SetDrainMode(drainArmed);
        if (!drainArmed) {
            ClearMarks(*view);
            view->SetBright(true);
        }
    }
    RestartAutoHint();
}

// Puts an empty tube into the row with the fewest tubes, among rows of 1 to 6; ties go to the
// lower row number, so 5, 4, 4 picks row 1. With no such row it is row 0. The caller keeps
// `addedTubes`.
int GamePlayManager::AddTubeToBoard() {
    const int index = tubes.AddEmptyTube();
    int row = 0, fewest = 0;
    bool found = false;
    for (int r = 0; r < kBoardRows; ++r) {
        int n = rowSizes[static_cast<std::size_t>(r)];
        if (n >= 1 && n <= 6 && (!found || n < fewest)) {
            row = r;
            fewest = n;
            found = true;
        }
    }
    // The row's own band of sort bases, as at set-up, kept unique on the board: the
    // older 30 - row * 10 rule could repeat another row's base on three-row boards.
    CreateBeaker(row, (levelRowCount - 1 - row) * 10);
    LayOutRow(row);
    LayOutRows();
    return index;
}

void GamePlayManager::AddTube(Callback onSuccess, Callback onFail) {
    MoveScope move(*this);
    if (tubes.size() < countConfig().maxTubes && !tubeViews.empty()) {
        AddTubeToBoard();
        ++addedTubes;
        Deselect();
        sounds->PlayExtraTube();
        // A path found without the new tube is not kept.
        hint.clear();
        // `CreateBeaker` appends, so the last view is the new one.
        tubeViews.back()->SlideIn();
        Spent(TypeBuff::AddTube);
        if (onSuccess) onSuccess();
        analytics->LogUsePowerUp(TypeBuff::AddTube, currentRules->GetLevel());
        scene.FitCamera(countConfig().GetBoardSize(rowSizes), true);
    } else {
        if (onFail) onFail();
        screen->ShowNoti("tube_limit");
    }
    RestartAutoHint();
}

// ---- help -------------------------------------------------------------------------------

void GamePlayManager::StopAutoHint() {
    scene.ShowHintHand(false);
    // Cancels both the pending wait and the hand's loop.
    autoHintLife.renew();
}

// Starts the wait over after each action by the player. A delay of zero or less, such as the
// initial -1, keeps the automatic hint off.
void GamePlayManager::RestartAutoHint() {
    StopAutoHint();
    if (autoHintDelay > 0.0f)
        delays.DelayByTime(autoHintDelay, autoHintLife.ref(), [this] { WairtAutoHint(); });
}

void GamePlayManager::WairtAutoHint() {
    if (IsSolved() || tubeViews.empty()) return;
    SolveOutcome outcome = solve(tubes);
    if (!outcome.success || outcome.path.empty()) return;
    hint = std::move(outcome.path);
    scene.ShowHintHand(true);
    AutoHintAction(hint.back().from, hint.back().to);
}

// Repeats the same move by calling itself on arrival, until the hand is hidden or the token is
// renewed.
void GamePlayManager::AutoHintAction(int from, int to) {
    if (!scene.HintHandShown()) return;
    int size = static_cast<int>(tubeViews.size());
    if (from < 0 || to < 0 || from >= size || to >= size) return;
    // Straight-line distance, so tubes 3 apart across and 4 apart in height are 5 apart; the hand
    // takes four times the `MoveDuration` for it.
    float distance = std::hypot(TubeX(to) - TubeX(from), TubeY(to) - TubeY(from));
    scene.MoveHintHand(from, to, MoveDuration(distance) * 4.0f,
                       guarded(autoHintLife.ref(), [this, from, to] { AutoHintAction(from, to); }));
}

void GamePlayManager::CheckDeadEnd() {
    if (!hint.empty() || IsSolved()) return;
    if (solve(tubes).success) return;
    screen->ShowNoti("hint_fail");
    SuggestPowerupOnFail();
}

void GamePlayManager::SuggestHintIfFewMoves() {
    if (!suggestions.useSuggestPowerup) return;
    // With a limit of 2, three legal moves cancel the suggestion and two schedule it.
    if (core::CountLegalMoves(tubes) > suggestions.suggestMoveCount)
        screen->CancelSuggestHint();
    else
        screen->SuggestHintDelay(suggestions.suggestDelay);
}

void GamePlayManager::SuggestPowerupOnFail() {
    if (suggestions.useSuggestPowerup) screen->SuggestPowerupWhenFail();
}

void GamePlayManager::GetStuckStateCurrentLevel(
    const std::function<void(const std::string&)>& callback, std::string stuck) {
    // Walks back through the history, solving each state, until one is solvable. If the board is
    // solvable after move 1 but not after 2 and 3, the key reported is that of the state after
    // move 2. The callback runs once, before the method returns. Added tubes stay in the walk, as
    // the history holds only pours and drains.
    core::Board walk = tubes;
    std::vector<PourRecord> back = moves;
    // One step per recorded move at most: each goes one pour further back.
    while (true) {
        if (solve(walk).success) {
            callback(stuck);
            return;
        }
        std::string key = core::SearchNode(walk).key;
        // Even the earliest state cannot be solved, so its own key is the answer.
        if (back.empty()) {
            callback(key);
            return;
        }
        PourRecord last = back.back();
        back.pop_back();
        walk[last.to].TakeBack(walk[last.from], last.count);
        // Kept for the next round: if the state one move back is solvable, this is the first one
        // that was not.
        stuck = std::move(key);
    }
}

}  // namespace tt::play
