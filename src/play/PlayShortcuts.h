#pragma once

// Keyboard shortcuts of level play: Ctrl+Z undo, H hint, D drain, T extra tube, R restart,
// S skip. With the gameplay screen up, a key presses the screen's button for it exactly as a
// tap would at that moment, and does nothing where the button is not shown or another screen
// covers it. Without a screen (engine-only sessions) the keys use the same power-up policy as
// the buttons, on the session's own stock.

#include <functional>
#include <optional>

#include "play/GamePlayManager.h"
#include "play/PowerUpStock.h"

namespace tt::play {

enum class PlayAction { Undo, Hint, Drain, AddTube, Restart, Skip };

// The buttons a key stands for (the gameplay screen).
class PlayButtons {
public:
    virtual ~PlayButtons() = default;
    // Presses the action's button as a tap on it would; false when no tap could reach it.
    virtual bool PressByKey(PlayAction action) = 0;
};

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
    // Borrowed; null goes back to the screenless keys.
    void SetButtons(PlayButtons* screen) { buttons = screen; }

    // True when the key was a shortcut that did something.
    bool OnKey(char key, bool ctrl);
    bool Perform(PlayAction action);

private:
    bool PowerUp(TypeBuff buff);

    GamePlayManager& manager;
    PowerUpStock* stock;  // not owned; outlives the shortcuts
    PlayButtons* buttons = nullptr;
    std::function<void()> skip;
    std::function<void()> restart;
};

}  // namespace tt::play
