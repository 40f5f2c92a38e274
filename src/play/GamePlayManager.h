#pragma once

// The running level: builds the board from the current mode's level text, turns taps into
// selections and pours, keeps the history, and runs the power-ups, hints and stuck help.
// The model changes at the tap; views animate towards it and report when they are at rest.
//
// Owns: the board, the history, the hint path. Borrows (must outlive it): the store, the
// delayed-callback service, the board scene and whatever is set through the setters.
// Views come from the scene's pool and go back there at every set-up and at CloseBoard.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Board.h"
#include "core/PourMove.h"
#include "platform/foundation/store/KeyValueStore.h"
#include "play/BoardLayout.h"
#include "play/BoardScene.h"
#include "play/GameplayScreen.h"
#include "play/LevelRules.h"
#include "play/MoveJournal.h"
#include "play/PlayAnalytics.h"
#include "play/PlaySettings.h"
#include "play/PlaySounds.h"
#include "play/PourRecord.h"
#include "play/TubeView.h"
#include "sdk/game/DelayRoutines.h"
#include "sdk/game/OwnerToken.h"
#include "sdk/game/SingletonDontDestroy.h"

namespace tt::play {

// Run-time values that belong to the game's data manager (the app wires them).
struct PlayHooks {
    std::function<void()> onSetUp;    // clears isWatchTutorial
    std::function<void()> onRestart;  // numberRestartCache += 1
};

class GamePlayManager : public sdk::SingletonDontDestroy<GamePlayManager> {
public:
    using Callback = std::function<void()>;

    GamePlayManager(platform::KeyValueStore& store, sdk::DelayRoutines& delays, BoardScene& scene);
    ~GamePlayManager();

    void SetRules(LevelRules* rules);
    LevelRules& rules() const { return *currentRules; }
    void SetScreen(GameplayScreen* screen);
    void SetSounds(PlaySounds* sounds);
    void SetAnalytics(PlayAnalytics* analytics);
    void SetHooks(PlayHooks hooks) { this->hooks = std::move(hooks); }
    void SetCountConfigs(std::vector<DataBeakerCountConfig> configs);
    void SetRowSpacing(float spacing) { rowSpacing = spacing; }
    // Null: moves are not journalled.
    void SetMoveJournal(MoveJournal* moveJournal) { journal = moveJournal; }
    PlaySettings& settings() { return playSettings; }
    // The board's scene, for the screens that cover part of it.
    BoardScene& boardScene() { return scene; }

    // Level life.
    // Builds the board for the current rules' level; false (nothing to play) when its text is refused.
    bool SetUpLevel();
    void Restart();
    void ClearBoard();
    void CloseBoard();
    // Once per level: logs the win, puts the blocker up, and a second later (real time)
    // asks the mode to show its victory, which ends with CloseBoard.
    void StartVictory();

    // One frame: game time (scaled) runs the play clock, real time the level clock.
    void Update(float gameDeltaSeconds, float realDeltaSeconds);
    void SetPaused(bool on) { paused = on; }

    // Input.
    void OnTubeTapped(TubeView& view, bool overButton = false);
    void OnTubeTapped(int index, bool overButton = false);
    // A touch ended over tube `hitTube` (-1 for none).
    void OnTouchReleased(int hitTube, bool overButton);
    int TryPour(int from, int to);
    int ApplyMove(int from, int to);
    void OnPourFinished(TubeView& source);
    void PlayPourSound(int count);
    void Deselect();
    bool AllTubesIdle() const;
    bool IsSolved() const;

    // Power-ups: onSuccess is what spends one; it runs only when the board changed.
    void Undo(Callback onSuccess, Callback onFail = nullptr);
    void Hint(Callback onSuccess, Callback onFail = nullptr);
    void ToggleDrain(Callback onUsed);
    void AddTube(Callback onSuccess, Callback onFail = nullptr);

    // Help the player did not ask for.
    void SetAutoHintDelay(float seconds) { autoHintDelay = seconds; }
    float AutoHintDelay() const { return autoHintDelay; }
    void RestartAutoHint();
    void CheckDeadEnd();
    void SuggestHintIfFewMoves();
    void SuggestPowerupOnFail();
    // The key of the first state from which the level could not be solved any more, or
    // `stuck` when the board is still solvable. Works on copies; the board is untouched.
    void GetStuckStateCurrentLevel(const std::function<void(const std::string&)>& callback,
                                   std::string stuck);

    // What a level in progress is made of beyond its level text: a restart rebuilds it by
    // adding the tubes and replaying the kept moves on a fresh set-up.
    struct Progress {
        int addedTubes = 0;
        std::vector<PourRecord> moves;
        std::array<int, 4> spent{};  // power-ups used on this level, by TypeBuff
    };
    Progress progress() const { return {addedTubes, moves, spent}; }
    // Sets the current rules' level up and brings it to `saved`, which must end on `board`.
    // False (and the level as freshly set up, *why says what did not fit) otherwise.
    bool RestoreLevel(const Progress& saved, const core::Board& board, std::string* why);
    // The level text the board was built from at the last set-up.
    const std::string& levelText() const { return loadedText; }

    // State, for the screens, the autoplay and tests.
    const core::Board& board() const { return tubes; }
    const std::vector<PourRecord>& history() const { return moves; }
    const std::vector<core::PourMove>& hintPath() const { return hint; }
    const std::vector<TubeView*>& views() const { return tubeViews; }
    int selected() const { return selectedTube; }
    bool drainMode() const { return drainArmed; }
    bool victoryStarted() const { return victoryBegun; }
    bool buttonsBlocked() const { return uiBlocked; }
    bool isPaused() const { return paused; }
    float playTime() const { return playSeconds; }
    const DataBeakerCountConfig& countConfig() const;
    const RowCounts& rowCounts() const { return rowSizes; }
    int rowOf(int tube) const { return tubeRows.at(static_cast<std::size_t>(tube)); }
    int sortBaseOf(int tube) const { return sortBases.at(static_cast<std::size_t>(tube)); }
    int levelsSetUp() const { return setUps; }

private:
    // Brackets one move for the journal (see MoveJournal).
    class MoveScope {
    public:
        explicit MoveScope(GamePlayManager& manager);
        ~MoveScope();
        MoveScope(const MoveScope&) = delete;
        MoveScope& operator=(const MoveScope&) = delete;

    private:
        GamePlayManager& manager;
    };
    void Spent(TypeBuff buff);
    int AddTubeToBoard();
    void CreateBeaker(int row, int base);
    void LayOutRow(int row);
    void LayOutRows();
    void UpdateTutorial();
    void PlayHintMove();
    void WairtAutoHint();
    void AutoHintAction(int from, int to);
    void StopAutoHint();
    void BlockButtons(bool on);
    void ClearMarks(TubeView& view);
    bool CurrentView(const TubeView& view) const;
    int UniqueSortBase(int preferred) const;
    float TubeX(int tube) const;
    float TubeY(int tube) const;

    sdk::DelayRoutines& delays;
    BoardScene& scene;
    PlaySettings playSettings;
    LevelRules* currentRules;
    GameplayScreen* screen;
    PlaySounds* sounds;
    PlayAnalytics* analytics;
    PlayHooks hooks;
    std::vector<DataBeakerCountConfig> countConfigs;
    std::size_t countConfigIndex = 0;
    float rowSpacing = 2.6f;

    core::Board tubes;
    std::vector<TubeView*> tubeViews;
    std::vector<PourRecord> moves;
    std::vector<core::PourMove> hint;
    RowCounts rowSizes{};
    std::vector<int> tubeRows;
    std::vector<int> sortBases;
    std::vector<float> tubeXs;
    std::array<float, kBoardRows> rowYs{};
    int levelRowCount = 1;

    int selectedTube = -1;
    bool drainArmed = false;
    bool paused = false;
    bool victoryBegun = false;
    bool solvedByMove = false;
    bool uiBlocked = false;
    float playSeconds = 0.0f;
    double realClock = 0.0;
    double levelStartTime = 0.0;
    float autoHintDelay = -1.0f;
    PlaySettings::Suggestions suggestions;
    int setUps = 0;
    MoveJournal* journal = nullptr;
    int moveDepth = 0;
    int addedTubes = 0;
    std::array<int, 4> spent{};
    std::string loadedText;

    Callback onDrainUsed, onHintUsed, onHintFailed;
    // Ends with each level: the delayed victory is bound to it.
    sdk::OwnerToken levelLife;
    // Ends whenever the automatic hint is stopped: its wait and the hand's loop.
    sdk::OwnerToken autoHintLife;
};

}  // namespace tt::play
