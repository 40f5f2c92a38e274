#pragma once

namespace tt::test {

// The home screen's Play button, in window points, as scripted taps give it.
inline constexpr const char* kPlay = "180 475";

}  // namespace tt::test
