#include "play/PlayShortcuts.h"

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
    if (!manager.AllTubesIdle()) return false;
    // Pressing Drain again disarms it, which costs nothing and needs no stock.
    bool disarm = buff == TypeBuff::Drain && manager.drainMode();
    if (!disarm && stock->Count(buff) <= 0) {
        stock->OnMissing(buff);
        return false;
    }
    auto spend = [this, buff] { stock->Take(buff); };
    switch (buff) {
    case TypeBuff::Undo:
        manager.Undo(spend);
        break;
    case TypeBuff::Hint:
        manager.Hint(spend);
        break;
    case TypeBuff::Drain:
        manager.ToggleDrain(disarm ? GamePlayManager::Callback{}
                                   : GamePlayManager::Callback{spend});
        break;
    case TypeBuff::AddTube:
        manager.AddTube(spend);
        break;
    case TypeBuff::None:
        return false;
    }
    return true;
}

}  // namespace tt::play
