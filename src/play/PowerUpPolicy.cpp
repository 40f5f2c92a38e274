/*
 * Checks a press in a fixed order, kind, stock, then movement, and hands the controller a callback
 * that takes one from the stock.
 */
#include "play/PowerUpPolicy.h"

namespace tt::play {

PowerUpPress PressPowerUp(GamePlayManager& manager, PowerUpStock& stock, TypeBuff buff,
                          const std::function<void()>& beforeUse) {
    if (buff == TypeBuff::None) return PowerUpPress::Refused;
    const bool disarm = buff == TypeBuff::Drain && manager.drainMode();
    // Disarming skips the stock check, so drain mode can be left with a count of 0.
    if (!disarm && stock.Count(buff) <= 0) {
        stock.OnMissing(buff);
        return PowerUpPress::Missing;
    }
    if (!manager.AllTubesIdle()) return PowerUpPress::Busy;
    if (beforeUse) beforeUse();
    // The callback copies this pointer and the kind, so it needs only the stock to outlive it, not
    // this call.
    PowerUpStock* from = &stock;
    auto spend = [from, buff] { from->Take(buff); };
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
        return PowerUpPress::Refused;
    }
    return PowerUpPress::Used;
}

}  // namespace tt::play
