#pragma once

// Keyboard shortcuts of level play: Ctrl+Z undo, H hint, D drain, T extra tube, R restart,
// S skip. They act exactly like the gameplay screen's buttons: refused while the blocker is
// up or a popup pauses play, power-ups only with every tube at rest and one in stock.

#include <functional>
#include <optional>

#include "play/GamePlayManager.h"
#include "play/PowerUpStock.h"

namespace tt::play {

enum class PlayAction { Undo, Hint, Drain, AddTube, Restart, Skip };

// The action for a key (a letter, either case) with or without Ctrl; none for anything else.
std::optional<PlayAction> ShortcutFor(char key, bool ctrl);

class PlayShortcuts {
public:
    PlayShortcuts(GamePlayManager& manager, PowerUpStock& stock)
        : manager(manager), stock(&stock) {}

    // The game hands in the stored inventory once its screens exist, so keys and buttons spend the same stock.
    void SetStock(PowerUpStock& inventory) { stock = &inventory; }

    // Skip goes through the game mode (and later a rewarded video): the modes layer sets it.
    void SetSkipAction(std::function<void()> skip) { this->skip = std::move(skip); }
    void SetRestartAction(std::function<void()> restart) { this->restart = std::move(restart); }

    // True when the key was a shortcut that did something.
    bool OnKey(char key, bool ctrl);
    bool Perform(PlayAction action);

private:
    bool PowerUp(TypeBuff buff);

    GamePlayManager& manager;
    PowerUpStock* stock;  // not owned; outlives the shortcuts
    std::function<void()> skip;
    std::function<void()> restart;
};

}  // namespace tt::play
