#pragma once

// What the level controller needs from one tube view. The engine's BeakerController
// implements it; tests use a fake that finishes its animations on command.
// A view never changes the board: it reads board[index] and animates towards it.

#include <cstdint>
#include <functional>

#include "core/Board.h"

namespace tt::play {

enum class BeakerViewState : std::int32_t {
    Idle = 0,
    MovingToPour = 2,
    Pouring = 3,
    Returning = 4,
    Receiving = 5,
    MovingToDrain = 6,
    Draining = 7,
    ReturningFromDrain = 8,
    SlidingIn = 9,
};

// A pourer is in its target's incoming list in these states.
constexpr bool isPouringOut(BeakerViewState state) {
    return state == BeakerViewState::MovingToPour || state == BeakerViewState::Pouring ||
           state == BeakerViewState::MovingToDrain || state == BeakerViewState::Draining;
}

class TubeView;

// Set by the controller; a view drops them when it goes back to the pool.
struct TubeViewHooks {
    std::function<void(TubeView&)> onPourFinished;  // back at rest after pouring or draining
    std::function<void(TubeView&)> onTapped;        // its touch area was pressed
    std::function<void(int count)> playPourSound;   // liquid starts to flow
};

class TubeView {
public:
    virtual ~TubeView() = default;

    // Full reset for (re)use: idle, units rebuilt from board[index], marks and cap hidden.
    // `board` outlives the view's use; the view keeps a reference, not a copy.
    virtual void Bind(const core::Board& board, int index, int sortBase, bool special) = 0;
    virtual void SetHooks(TubeViewHooks hooks) = 0;
    virtual void ResetToModel() = 0;
    virtual void Lift() = 0;
    virtual void PutDown() = 0;
    virtual void Drop() = 0;
    virtual void PourTo(TubeView& target, int count) = 0;
    virtual void DrainTo(TubeView& target, int count) = 0;  // count is negative
    virtual void SyncUnits(bool emptyBodies, bool fromBottom) = 0;
    virtual void RefreshFromModel() = 0;
    virtual void RefreshCap() = 0;  // cap shown only when the tube is done and full
    virtual void SlideIn() = 0;
    virtual void SetDrainMode(bool on) = 0;
    virtual void ShowCanReceive(bool on) = 0;
    virtual void ShowCannotReceive(bool on) = 0;
    virtual void SetBright(bool on) = 0;
    // Not done, and nothing is pouring into it.
    virtual bool IsSelectable() const = 0;

    virtual int index() const = 0;
    virtual BeakerViewState state() const = 0;
    virtual float pourProgress() const = 0;
};

}  // namespace tt::play
