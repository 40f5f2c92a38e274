#pragma once

// What a press of a power-up does, the same whether it came from the gameplay screen's button
// or from a key: with none in stock the get-more offer opens; while a tube moves the press is
// ignored; otherwise the controller runs the power-up and one is taken from the stock only
// when it changed the board. Pressing Drain again disarms it, which needs no stock.

#include <functional>

#include "play/GamePlayManager.h"
#include "play/PowerUpStock.h"
#include "play/TypeBuff.h"

namespace tt::play {

enum class PowerUpPress { Used, Missing, Busy, Refused };

// beforeUse runs just before the controller is called (the screen drops its suggestion there).
PowerUpPress PressPowerUp(GamePlayManager& manager, PowerUpStock& stock, TypeBuff buff,
                          const std::function<void()>& beforeUse = {});

}  // namespace tt::play
