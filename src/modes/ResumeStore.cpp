/*
 * Saves the level in progress around each move and brings it back later. As the controller's move
 * journal it opens a store batch in BeginMove and commits it in EndMove, which compares the
 * position with lastState and touches the save only when they differ. Resume checks the saved
 * fields and rebuilds the board through the mode table, or starts the level afresh. AfterScreens
 * has to follow it, to hand over the clock and the drain mode that Resume set aside.
 */
#include "modes/ResumeStore.h"

#include <utility>
#include <vector>

#include "core/GameTypes.h"
#include "platform/foundation/json/Json.h"
#include "platform/foundation/log/Log.h"

namespace tt::modes {
namespace {

using nlohmann::json;

std::string boardText(const core::Board& board) {
    std::string text;
    for (int i = 0; i < board.size(); ++i) {
        if (i > 0) text += ';';
        text += board[i].code();
    }
    return text;
}

// Daily levels count from 0 (the first daily level won is level 0); the others from 1.
int firstLevelOf(Mode mode) {
    return mode == Mode::DailyChallenege ? 0 : 1;
}

// Units of each tube the player sees: on hidden-unit levels only the top run.
json revealedUnits(const core::Board& board, bool special) {
    json shown = json::array();
    for (const core::BeakerModel& tube : board.tubes)
        shown.push_back(special ? tube.topRun() : tube.count());
    return shown;
}

// The fields a move changes (the clock ticks on its own and is left out).
json movedState(const play::GamePlayManager& manager, const GameMode& mode,
               const DailyChallengeData* daily) {
    const play::GamePlayManager::Progress progress = manager.progress();
    json moves = json::array();
    for (const play::PourRecord& m : progress.moves) moves.push_back({m.from, m.to, m.count});
    json state;
    state["mode"] = std::string(core::nameOf(mode.GetMode()));
    state["level"] = mode.GetLevel();
    // The calendar day a daily level is played for.
    if (mode.GetMode() == Mode::DailyChallenege && daily && daily->IsPlayingDailyMode())
        state["day"] = {daily->day, daily->month, daily->year};
    else
        state["day"] = nullptr;
    state["levelText"] = manager.levelText();
    state["capacity"] = static_cast<int>(manager.board().capacity);
    state["board"] = boardText(manager.board());
    state["moves"] = std::move(moves);
    state["addedTubes"] = progress.addedTubes;
    state["spent"] = progress.spent;
    state["drainArmed"] = manager.drainMode();
    state["revealed"] = revealedUnits(manager.board(), mode.IsSpecialLevel());
    return state;
}

// Reverses boardText. An empty result means a field is missing or out of range, not that the board
// has no tubes.
std::optional<core::Board> savedBoard(const json& saved) {
    const auto capacity = platform::jsonField<int>(saved, "capacity");
    const auto text = platform::jsonField<std::string>(saved, "board");
    // The capacity is narrowed to eight bits below, where 256 would turn into 0.
    if (!capacity || !text || *capacity < 1 || *capacity > 255) return std::nullopt;
    core::Board board;
    board.capacity = static_cast<std::uint8_t>(*capacity);
    std::string_view rest = *text;
    while (true) {
        // Empty pieces count as tubes: "ab;;cd" gives three, the middle one from an empty text.
        // The last piece has no separator after it and ends the loop.
        const std::size_t cut = rest.find(';');
        board.tubes.emplace_back(rest.substr(0, cut), board.capacity);
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return board;
}

// All or nothing: one malformed move or counter rejects the whole progress, so a half-read history
// cannot reach the controller.
std::optional<play::GamePlayManager::Progress> savedProgress(const json& saved) {
    play::GamePlayManager::Progress progress;
    const auto added = platform::jsonField<int>(saved, "addedTubes");
    const auto moves = saved.find("moves");
    const auto spent = saved.find("spent");
    // spent has a fixed number of counters, so a list of another length is refused rather than
    // partly filled in.
    if (!added || moves == saved.end() || !moves->is_array() || spent == saved.end() ||
        !spent->is_array() || spent->size() != progress.spent.size())
        return std::nullopt;
    progress.addedTubes = *added;
    for (const json& m : *moves) {
        if (!m.is_array() || m.size() != 3 || !m[0].is_number_integer() ||
            !m[1].is_number_integer() || !m[2].is_number_integer())
            return std::nullopt;
        progress.moves.push_back({m[0].get<int>(), m[1].get<int>(), m[2].get<int>()});
    }
    for (std::size_t i = 0; i < progress.spent.size(); ++i) {
        if (!(*spent)[i].is_number_integer()) return std::nullopt;
        progress.spent[i] = (*spent)[i].get<int>();
    }
    return progress;
}

}  // namespace

ResumeStore::ResumeStore(platform::CheckedStore& store, play::GamePlayManager& manager,
                         ModeTable& table)
    : store(store), manager(manager), table(table) {
    // The controller keeps a pointer to this object until the destructor clears it, so the
    // controller must outlive the store.
    manager.SetMoveJournal(this);
}

ResumeStore::~ResumeStore() {
    manager.SetMoveJournal(nullptr);
}

bool ResumeStore::enabled() const {
    // A switch that was never stored counts as on.
    return store.getInt(kSwitchKey, 1) != 0;
}

void ResumeStore::SetEnabled(bool on) {
    if (on) {
        store.setInt(kSwitchKey, 1);
        return;
    }
    // Turning the switch off also removes the saved level, in the same setMany call. Clearing
    // lastState matters when saving is turned on again: the same position would otherwise look
    // unchanged and not be written.
    store.setMany({{std::string(kSwitchKey), 0}, {std::string(kSavedKey), std::nullopt}});
    lastState.clear();
}

// Left open until EndMove, so that what the move itself writes to the store goes into the same
// commit as the saved board. The two calls must come in pairs.
void ResumeStore::BeginMove() {
    store.BeginBatch();
}

void ResumeStore::EndMove() {
    std::vector<platform::KeyValueStore::Change> changes;
    if (restoring) {
        // The board being rebuilt from the save: nothing new to write about it.
        if (!store.CommitBatch()) platform::log().error("move not saved: the store refused the write");
        return;
    }
    GameMode& mode = table.GetCurrentMode();
    // A level is kept only while there is something to go back to: a board on screen, unsolved,
    // with no victory under way, outside the first tutorial level. The last test rejects a cleared
    // mode, such as a campaign at level 0.
    const bool keep = enabled() && !manager.views().empty() && !manager.victoryStarted() &&
                      !manager.IsSolved() && !mode.IsFirstTutorialLevel() &&
                      mode.GetLevel() >= firstLevelOf(mode.GetMode());
    // Stays empty when nothing is to be kept. After a win it therefore differs from lastState
    // once, which removes the save, and later calls find both empty.
    std::string state;
    json saved;
    if (keep) {
        saved = movedState(manager, mode, table.dailyChallengeData());
        state = platform::dumpJson(saved);
    }
    const bool changed = state != lastState;
    if (changed && keep) {
        // Format, save number and clock are added after the comparison text was taken; otherwise
        // the running number and the ticking clock would make every position look new.
        saved["format"] = kFormat;
        saved["save"] = saveNumber + 1;
        std::optional<int> seconds =
            challengeClock.remaining ? challengeClock.remaining() : std::nullopt;
        // -1 records that no challenge clock was running; Resume ignores negative values.
        saved["clock"] = seconds.value_or(-1);
        changes.push_back({std::string(kSavedKey), platform::dumpJson(saved)});
    } else if (changed) {
        changes.push_back({std::string(kSavedKey), std::nullopt});
    }
    // Commits even with no change of its own, because the batch from BeginMove must be closed. On
    // failure lastState and saveNumber stay as they were, so the next EndMove sees the difference
    // again and retries.
    if (!store.CommitBatch(std::move(changes))) {
        platform::log().error("move not saved: the store refused the write");
        return;
    }
    if (!changed) return;
    lastState = state;
    if (!keep) return;
    ++saveNumber;
    // Flushed at once: a crash right after must not lose the line that says what was saved.
    platform::log().info("move saved #{}: {} level {}, {} moves, board {}", saveNumber,
                         saved["mode"].get<std::string>(), saved["level"].get<int>(),
                         saved["moves"].size(), saved["board"].get<std::string>());
    platform::log().flush();
}

void ResumeStore::drop(const std::string& why) {
    platform::log().warn("resume: dropped the saved level: {}", why);
    store.remove(kSavedKey);
    // With lastState empty, the next position worth keeping is written again in full.
    lastState.clear();
}

// True means the saved position is back on the board. False covers three outcomes: no save, a save
// dropped, or a save dropped and its level begun anew, and *startedFresh tells the last one apart.
// Mode, level and day are read first because the fresh start needs them even when the rest is
// unusable.
bool ResumeStore::Resume(bool* startedFresh) {
    if (startedFresh) *startedFresh = false;
    pendingDrain = false;
    pendingClock.reset();
    if (!enabled() || !store.has(kSavedKey)) return false;
    const std::string text = store.getText(kSavedKey);
    std::optional<json> saved = platform::parseJson(text, kSavedKey);
    if (!saved || !saved->is_object()) {
        drop("it is not a saved level");
        return false;
    }
    const auto modeName = platform::jsonField<std::string>(*saved, "mode");
    // An unknown mode name gives no mode, which fails the later checks instead of falling back to
    // some default.
    const std::optional<Mode> mode = modeName ? core::fromName<Mode>(*modeName) : std::nullopt;
    const auto level = platform::jsonField<int>(*saved, "level");
    // A daily level is played for a calendar day: that day is in play again.
    if (mode == Mode::DailyChallenege) {
        const auto day = saved->find("day");
        DailyChallengeData* daily = table.dailyChallengeData();
        if (day == saved->end() || !day->is_array() || day->size() != 3 || !daily) {
            drop("the day of its daily level is missing");
            return false;
        }
        for (const json& part : *day)
            if (!part.is_number_integer()) {
                drop("the day of its daily level is missing");
                return false;
            }
        // Set before anything can start the level: PlayDailyChallenge takes its level from the
        // daily record, so a fresh start would otherwise use another day.
        daily->SetDayPlay((*day)[0].get<int>(), (*day)[1].get<int>(), (*day)[2].get<int>());
    }
    // Dropped, but the player still gets the level they were on, from its start.
    auto dropAndStartFresh = [&](const std::string& why) {
        drop(why);
        // Without a usable mode and level there is nothing to start. Level 0 passes for a daily
        // level and fails for the campaign.
        if (!mode || !level || *level < firstLevelOf(*mode)) return false;
        const bool fresh = table.StartFresh(*mode, *level);
        if (startedFresh) *startedFresh = fresh;
        return false;
    };
    // A missing format field compares unequal too, so it is handled as a foreign save.
    if (platform::jsonField<int>(*saved, "format") != kFormat)
        return dropAndStartFresh("it was saved by another build of the game");
    const auto levelText = platform::jsonField<std::string>(*saved, "levelText");
    const auto board = savedBoard(*saved);
    const auto progress = savedProgress(*saved);
    if (!mode || !level || *level < firstLevelOf(*mode) || !levelText || !board || !progress)
        return dropAndStartFresh("a field is missing or of the wrong kind");
    if (*mode == Mode::Campaign && *level == 1) {
        drop("the guided first level always starts from its beginning");
        return false;
    }
    std::string why;
    // Moves journalled during the rebuild only close their batch in EndMove, so a half-built board
    // cannot replace the save. The flag is lowered before any fresh start, whose moves must be
    // saved as usual.
    restoring = true;
    const bool resumed = table.ResumeLevel(*mode, *level, [&] {
        // The saved moves and board fit one exact level text. ResumeLevel has already given the
        // mode its level, so this loads the current text for the same number.
        if (table.GetCurrentMode().LoadLevelText() != *levelText) {
            why = "its level file changed";
            return false;
        }
        return manager.RestoreLevel(*progress, *board, &why);
    });
    restoring = false;
    // why is still empty when ResumeLevel refused before calling the function above.
    if (!resumed) return dropAndStartFresh(why.empty() ? "its mode cannot be played" : why);
    saveNumber = platform::jsonField<std::int64_t>(*saved, "save").value_or(0);
    // Taken from the rebuilt board rather than from the saved text, so an EndMove that changes
    // nothing finds equal states and writes nothing.
    lastState = platform::dumpJson(
        movedState(manager, table.GetCurrentMode(), table.dailyChallengeData()));
    // The drain mode and the clock are only noted here and applied by AfterScreens.
    pendingDrain = platform::jsonField<bool>(*saved, "drainArmed").value_or(false);
    if (const auto clock = platform::jsonField<int>(*saved, "clock"); clock && *clock >= 0)
        pendingClock = *clock;
    platform::log().info("level resumed #{}: {} level {}, {} moves, board {}", saveNumber,
                         *modeName, *level, progress->moves.size(),
                         platform::jsonValue(*saved, "board", "", kSavedKey));
    platform::log().flush();
    return true;
}

// Applies what Resume noted and then forgets it, so a second call does nothing. Values without a
// hook to receive them are discarded as well.
void ResumeStore::AfterScreens() {
    if (pendingClock && challengeClock.set) challengeClock.set(*pendingClock);
    // Skipped when drain mode is already on, so it is not armed a second time.
    if (pendingDrain && drainRearm && !manager.drainMode()) drainRearm();
    pendingDrain = false;
    pendingClock.reset();
}

}  // namespace tt::modes
