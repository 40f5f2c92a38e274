/*
 * Turns a key into an action and runs it by one of two routes. With buttons set, the screen
 * decides everything; without them, the action goes to the shared power-up policy, the level
 * manager or the stored callbacks.
 */
#include "play/PlayShortcuts.h"

#include "play/PowerUpPolicy.h"

namespace tt::play {

std::optional<PlayAction> ShortcutFor(char key, bool ctrl) {
    char k = (key >= 'A' && key <= 'Z') ? static_cast<char>(key - 'A' + 'a') : key;
    if (ctrl) return k == 'z' ? std::optional(PlayAction::Undo) : std::nullopt;
    switch (k) {
    case 'h':
        return PlayAction::Hint;
    case 'd':
        return PlayAction::Drain;
    case 't':
        return PlayAction::AddTube;
    case 'r':
        return PlayAction::Restart;
    case 's':
        return PlayAction::Skip;
    default:
        return std::nullopt;
    }
}

bool PlayShortcuts::OnKey(char key, bool ctrl) {
    auto action = ShortcutFor(key, ctrl);
    return action && Perform(*action);
}

bool PlayShortcuts::Perform(PlayAction action) {
    if (buttons) return buttons->PressByKey(action);
    // These checks guard only the screenless route, as the screen applies its own. Without tube
    // views there is no level to act on.
    if (manager.buttonsBlocked() || manager.isPaused() || manager.views().empty()) return false;
    switch (action) {
    case PlayAction::Undo:
        return PowerUp(TypeBuff::Undo);
    case PlayAction::Hint:
        return PowerUp(TypeBuff::Hint);
    case PlayAction::Drain:
        return PowerUp(TypeBuff::Drain);
    case PlayAction::AddTube:
        return PowerUp(TypeBuff::AddTube);
    case PlayAction::Restart:
        // Restart falls back to the manager when no action is set, whereas skip has no fallback
        // and reports false.
        if (restart)
            restart();
        else
            manager.Restart();
        return true;
    case PlayAction::Skip:
        if (!skip) return false;
        skip();
        return true;
    }
    return false;
}

bool PlayShortcuts::PowerUp(TypeBuff buff) {
    // Missing stock, a moving tube and a refusal all count as a key that did nothing.
    return PressPowerUp(manager, *stock, buff) == PowerUpPress::Used;
}

}  // namespace tt::play
