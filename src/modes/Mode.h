#pragma once

#include "core/GameTypes.h"

namespace tt::modes {

using core::Mode;

}  // namespace tt::modes
