#pragma once

namespace tt::test {

// One frame at the game's 60 frames a second, as the tests step the clock.
inline constexpr double kStep = 1.0 / 60.0;

}  // namespace tt::test
