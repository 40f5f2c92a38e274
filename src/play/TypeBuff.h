#pragma once

#include "core/GameTypes.h"

namespace tt::play {

using core::TypeBuff;

}  // namespace tt::play
