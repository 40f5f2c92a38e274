/*
 * Draws a fixed set of simple shapes as antialiased masks and textures, and picks black or white
 * ink to go on a colour. Each shape is a yes/no test on a point; SymbolMask() samples that test
 * over a pixel grid to get coverage, and SymbolTexture() stores the coverage as the alpha of a
 * white picture. The index into kSymbols is what ties a name, a mask and a texture together.
 */
#include "platform/engine/render/ColourSymbols.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/engine/assets/Picture.h"

#include "platform/engine/render/ColourVision.h"

namespace tt::platform {
namespace {

// Each shape tests a point of the square [-1, 1] x [-1, 1], y up.
using Shape = bool (*)(float x, float y);

// The point is inside when it is not on opposite sides of two edges. This works for either
// winding, which the table relies on: "triangle up" and "triangle down" list their corners in
// opposite directions. Points on an edge count as inside.
bool inTriangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
    auto side = [](float px, float py, float qx, float qy, float rx, float ry) {
        return (qx - px) * (ry - py) - (qy - py) * (rx - px);
    };
    const float d1 = side(ax, ay, bx, by, x, y);
    const float d2 = side(bx, by, cx, cy, x, y);
    const float d3 = side(cx, cy, ax, ay, x, y);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

bool inStar(float x, float y) {
    // Five points: inside when within the radius that alternates between 0.95 and 0.4.
    constexpr float kPi = 3.14159265f;
    const float r = std::hypot(x, y);
    float angle = std::atan2(y, x) - kPi / 2.0f;
    const float sector = 2.0f * kPi / 5.0f;
    // fmod keeps the sign of its input, so the sector is added and fmod taken again to land in
    // 0..sector. Straight down is -180 degrees from the top point: -36 after the first fmod, 36
    // after the second, which is mid-sector, so t is 0 and the limit 0.4.
    angle = std::fmod(std::fmod(angle, sector) + sector, sector);
    const float t = std::abs(angle - sector / 2.0f) / (sector / 2.0f);  // 1 at a point
    return r <= 0.4f + 0.55f * t;
}

struct Symbol {
    std::string_view name;
    Shape inside;
};

// The position in this table is the symbol's index, so reordering changes which shape an index
// draws. With fewer entries than kSymbolCount the rest would have a null test, which SymbolMask()
// would call.
const Symbol kSymbols[kSymbolCount] = {
    {"disc", [](float x, float y) { return x * x + y * y <= 0.36f; }},
    {"square", [](float x, float y) { return std::abs(x) <= 0.88f && std::abs(y) <= 0.88f; }},
    {"triangle up",
     [](float x, float y) { return inTriangle(x, y, -0.95f, -0.8f, 0.95f, -0.8f, 0.0f, 0.95f); }},
    {"plus",
     [](float x, float y) {
         return (std::abs(x) <= 0.22f && std::abs(y) <= 0.95f) ||
                (std::abs(y) <= 0.22f && std::abs(x) <= 0.95f);
     }},
    {"cross",
     [](float x, float y) {
         // Turns the point by 45 degrees, so the test is that of a plus. An arm's corner reaches
         // (1.1 + 0.24) * 0.7071, about 0.95, which keeps it in the square.
         const float u = (x + y) * 0.7071f, v = (x - y) * 0.7071f;
         return (std::abs(u) <= 0.24f && std::abs(v) <= 1.1f) ||
                (std::abs(v) <= 0.24f && std::abs(u) <= 1.1f);
     }},
    {"diamond", [](float x, float y) { return std::abs(x) + std::abs(y) <= 0.95f; }},
    {"ring",
     [](float x, float y) {
         // Compared squared, without a root: the outer radius is 0.8, the inner about 0.45.
         const float r2 = x * x + y * y;
         return r2 <= 0.64f && r2 >= 0.2f;
     }},
    {"frame",
     [](float x, float y) {
         const float m = std::max(std::abs(x), std::abs(y));
         return m <= 0.95f && m >= 0.55f;
     }},
    {"triangle down",
     [](float x, float y) { return inTriangle(x, y, -0.95f, 0.8f, 0.95f, 0.8f, 0.0f, -0.95f); }},
    {"bar", [](float x, float y) { return std::abs(x) <= 0.95f && std::abs(y) <= 0.3f; }},
    {"pillar", [](float x, float y) { return std::abs(x) <= 0.3f && std::abs(y) <= 0.95f; }},
    {"star", inStar},
    {"two dots",
     [](float x, float y) {
         // Taking |x| folds the left half onto the right, so one circle test at 0.52 covers both
         // dots.
         const float dx = std::abs(x) - 0.52f;
         return dx * dx + y * y <= 0.17f;
     }},
    {"hourglass",
     [](float x, float y) {
         return inTriangle(x, y, -0.85f, 0.9f, 0.85f, 0.9f, 0.0f, 0.0f) ||
                inTriangle(x, y, -0.85f, -0.9f, 0.85f, -0.9f, 0.0f, 0.0f);
     }},
    {"stripes",
     [](float x, float y) {
         if (std::abs(x) > 0.95f) return false;
         for (float c : {-0.7f, 0.0f, 0.7f})
             if (std::abs(y - c) <= 0.17f) return true;
         return false;
     }},
};

}  // namespace

std::string_view SymbolName(int index) {
    return index >= 0 && index < kSymbolCount ? kSymbols[index].name : std::string_view{};
}

// Coverage from 0 to 255 per pixel, row by row from the top. An unknown index gives an all-zero
// mask of the full size; a size of 0 or less gives an empty one.
std::vector<std::uint8_t> SymbolMask(int index, int size) {
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(std::max(size, 0) * std::max(size, 0)));
    if (index < 0 || index >= kSymbolCount || size <= 0) return mask;
    constexpr int kSamples = 4;
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the centres of a 4 by 4 grid in the pixel. With size 2, the
                    // first sample of column 0 is 0.125 / 2 * 2 - 1 = -0.875. Rows run down while
                    // shapes have y up, so y is flipped.
                    const float x = ((col + (sx + 0.5f) / kSamples) / size) * 2.0f - 1.0f;
                    const float y = 1.0f - ((row + (sy + 0.5f) / kSamples) / size) * 2.0f;
                    if (kSymbols[index].inside(x, y)) ++hits;
                }
            }
            // Multiplying before dividing keeps the integer result precise: 8 of 16 hits give 127,
            // and 16 give 255.
            mask[static_cast<std::size_t>(row * size + col)] =
                static_cast<std::uint8_t>(hits * 255 / (kSamples * kSamples));
        }
    }
    return mask;
}

TexturePtr SymbolTexture(SDL_Renderer* renderer, int index, int side) {
    const std::vector<std::uint8_t> mask = SymbolMask(index, side);
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!picture) return nullptr;
    for (int y = 0; y < side; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface row may be longer than side * 4.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(picture->pixels) +
                                                     y * picture->pitch);
        for (int x = 0; x < side; ++x)
            row[x] = static_cast<std::uint32_t>(mask[static_cast<std::size_t>(y * side + x)]) << 24 |
                     0x00FFFFFFu;
    }
    return Texture::fromSurface(renderer, picture.get());
}

Colour SymbolInk(const Colour& liquid) {
    const Colour dark = Colour::black();
    const Colour light = Colour::white();
    return WorstContrast(dark, liquid) >= WorstContrast(light, liquid) ? dark : light;
}

}  // namespace tt::platform
