#pragma once

// The scene side of the board that the level controller drives: the three row containers,
// the view pool, the two pointing hands and the camera. Positions are board-local units.

#include <functional>

#include "play/BoardLayout.h"
#include "play/TubeView.h"

namespace tt::play {

class BoardScene {
public:
    virtual ~BoardScene() = default;

    virtual void ShowBoard(bool shown) = 0;
    // A view from the pool under row container `row` (0..2), at scale 1.
    virtual TubeView* TakeView(int row) = 0;
    // Back to the pool: it stops its tweens and drops its hooks there.
    virtual void ReturnView(TubeView& view) = 0;
    virtual void PlaceTube(TubeView& view, float localX) = 0;
    virtual void PlaceRow(int row, float localY) = 0;

    // The first tutorial level's hand, `below` units under a tube, moving there in `seconds`.
    virtual void ShowTutorialHand(int tube, float below, float seconds) = 0;
    virtual void HideTutorialHand() = 0;

    // The automatic hint's hand: from tube `from`'s position to `to`'s in `seconds`, then
    // `arrived` (the controller loops it). Stop drops a running move and its callback.
    virtual void MoveHintHand(int from, int to, float seconds, std::function<void()> arrived) = 0;
    virtual void ShowHintHand(bool shown) = 0;
    virtual bool HintHandShown() const = 0;

    // Fit the camera to the board box, at once or smoothly, into the part of the screen that
    // the inset sources leave free.
    virtual void FitCamera(BoardSize size, bool smooth) = 0;
    // A screen over the board says which screen pixels along each edge it covers (read at
    // every fit and every frame); null removes the owner's source.
    virtual void SetInsetSource(const void* owner, std::function<ScreenInsets()> source) {
        (void)owner;
        (void)source;
    }
};

}  // namespace tt::play
