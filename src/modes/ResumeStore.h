#pragma once

// Keeps the level in progress across a quit or a crash: after every move the board, what a
// restart would rebuild (added tubes, the kept moves) and the level's own counters are saved
// together with whatever else the move changed (the power-up counts) in one store
// transaction. At the next start the game goes back to that level as it was.
//
// Never saved: a solved or skipped board (the win is recorded elsewhere) and the guided first
// level, which always starts from its beginning. A saved level from another save format, or
// one whose level text or moves no longer fit, is dropped with a log line.
//
// Borrows the store, the level controller and the mode table (they must outlive it).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "modes/ModeTable.h"
#include "platform/foundation/store/CheckedStore.h"
#include "play/MoveJournal.h"

namespace tt::modes {

class ResumeStore final : public play::MoveJournal {
public:
    // The player's switch (int, 1 = on, the default) and the saved level (text).
    static constexpr std::string_view kSwitchKey = "KEY_RESUME_LEVEL";
    static constexpr std::string_view kSavedKey = "KEY_RESUME_LEVEL_DATA";
    // Bumped whenever the saved fields change meaning: an older save is dropped.
    static constexpr int kFormat = 1;

    // The challenge clock of the gameplay screen, when there is one.
    struct Clock {
        std::function<std::optional<int>()> remaining;
        std::function<void(int)> set;
    };

    ResumeStore(platform::CheckedStore& store, play::GamePlayManager& manager, ModeTable& table);
    ~ResumeStore() override;
    ResumeStore(const ResumeStore&) = delete;
    ResumeStore& operator=(const ResumeStore&) = delete;

    bool enabled() const;
    // Off also forgets the saved level.
    void SetEnabled(bool on);
    void SetClock(Clock clock) { challengeClock = std::move(clock); }
    // Re-arms a drain the player had armed, through the screen's own button (which spends it).
    void SetDrainRearm(std::function<void()> rearm) { drainRearm = std::move(rearm); }

    void BeginMove() override;
    void EndMove() override;

    // At start-up: sets the saved level up as it was. False when there is none, the switch is
    // off, or it was dropped (then the level starts fresh when its mode can start it, and
    // *startedFresh says so).
    bool Resume(bool* startedFresh = nullptr);
    // The part of Resume that needs the screens: the clock and an armed drain.
    void AfterScreens();

    // The number written with the last save (0 before any); each save logs it.
    std::int64_t savedNumber() const { return saveNumber; }

private:
    void drop(const std::string& why);

    platform::CheckedStore& store;
    play::GamePlayManager& manager;
    ModeTable& table;
    Clock challengeClock;
    std::function<void()> drainRearm;
    std::string lastState;  // the saved fields that a move changes, as last written
    std::int64_t saveNumber = 0;
    bool restoring = false;
    bool pendingDrain = false;
    std::optional<int> pendingClock;
};

}  // namespace tt::modes
