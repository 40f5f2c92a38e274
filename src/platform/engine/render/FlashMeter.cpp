/*
 * Compares each frame's per-pixel luminance with that of the frame before, which the meter keeps
 * between calls, so frames must arrive in display order. Next returns only the share and applies
 * neither kScreenShare nor kMostPerSecond.
 */
#include "platform/engine/render/FlashMeter.h"

#include <array>
#include <cmath>

#include <SDL.h>

namespace tt::platform {
namespace {

// Built once on first use, so the loop over pixels needs a lookup instead of a pow for each
// channel.
const std::array<float, 256>& linearOfByte() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[static_cast<std::size_t>(i)] = static_cast<float>(
                c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return t;
    }();
    return table;
}

}  // namespace

double FlashMeter::Next(const SDL_Surface& frame) {
    const auto& lin = linearOfByte();
    const bool sameSize = frame.w == width && frame.h == height && !previous.empty();
    std::vector<float> now(static_cast<std::size_t>(frame.w) * static_cast<std::size_t>(frame.h));
    std::size_t swung = 0;
    for (int y = 0; y < frame.h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface may pad them beyond w * 4.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(frame.pixels) + y * frame.pitch);
        for (int x = 0; x < frame.w; ++x) {
            const std::uint32_t p = row[x];
            const float l = 0.2126f * lin[(p >> 16) & 0xFF] + 0.7152f * lin[(p >> 8) & 0xFF] +
                            0.0722f * lin[p & 0xFF];
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.w) +
                                  static_cast<std::size_t>(x);
            now[i] = l;
            // Brightening and darkening both count.
            if (sameSize && std::abs(l - previous[i]) >= kSwing) ++swung;
        }
    }
    previous = std::move(now);
    width = frame.w;
    height = frame.h;
    // For example, 1500 swung pixels in a 100 x 100 frame give 0.15.
    return sameSize && !previous.empty() ? static_cast<double>(swung) / previous.size() : 0.0;
}

}  // namespace tt::platform
