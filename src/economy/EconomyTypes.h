#pragma once

#include "core/GameTypes.h"

namespace tt::economy {

using core::EarnSourceFrom;
using core::nameOf;
using core::TypeBuff;
using core::TypeResource;

// Where a claim effect starts, in world units (the scene's own vector type stays above us).
struct Position3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

}  // namespace tt::economy
