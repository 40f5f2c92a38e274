#pragma once

// Measures flashing between drawn frames: the share of the picture whose relative luminance
// (WCAG, sRGB) swings by at least a tenth from one frame to the next. A frame whose share passes
// a tenth of the screen counts as one flash; no second of play may hold more than three.

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace tt::platform {

class FlashMeter {
public:
    static constexpr double kSwing = 0.1;      // relative luminance, 0..1
    static constexpr double kScreenShare = 0.1;  // of the picture's pixels
    static constexpr int kMostPerSecond = 3;

    // Takes the next frame (ARGB8888); returns the share of its pixels that swung since the
    // one before (0 for the first, or when the size changed).
    double Next(const SDL_Surface& frame);

private:
    std::vector<float> previous;
    int width = 0, height = 0;
};

}  // namespace tt::platform
