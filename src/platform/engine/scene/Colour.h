#pragma once

#include <algorithm>
#include <cstdint>

namespace tt::platform {

// Linear RGBA with components in 0..1 (not premultiplied). Tints, fades and the liquid
// colours of the tube views all use it.
struct Colour {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Colour() = default;
    constexpr Colour(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Colour fromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                      std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Colour white() { return {1, 1, 1, 1}; }
    static constexpr Colour black() { return {0, 0, 0, 1}; }
    static constexpr Colour clear() { return {0, 0, 0, 0}; }

    constexpr Colour withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Colour operator*(const Colour& o) const {
        return {r * o.r, g * o.g, b * o.b, a * o.a};
    }
    constexpr bool operator==(const Colour&) const = default;

    static constexpr Colour lerp(const Colour& x, const Colour& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    // 0..255 per channel, clamped and rounded, for SDL.
    static constexpr std::uint8_t toByte(float v) {
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
};

}  // namespace tt::platform
