#pragma once

// How far apart two liquid colours look and how they look to players with a colour-vision
// deficiency: CIEDE2000 distances in CIELAB (sRGB, D65 white) and the full-severity
// simulations of protanopia, deuteranopia and tritanopia (Machado, Oliveira and Fernandes
// 2009, on linear RGB), with the WCAG luminance contrast between two colours.

#include <array>
#include <string_view>

#include "platform/engine/scene/Colour.h"

namespace tt::platform {

enum class Deficiency { None, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Deficiency, 4> kAllVisions{Deficiency::None, Deficiency::Protanopia,
                                                       Deficiency::Deuteranopia,
                                                       Deficiency::Tritanopia};
std::string_view nameOf(Deficiency vision);

struct Lab {
    double L = 0.0, a = 0.0, b = 0.0;
};

Lab ToLab(const Colour& srgb);
double Ciede2000(const Lab& x, const Lab& y);
double Ciede2000(const Colour& x, const Colour& y);

// The colour as that vision sees it (sRGB in, sRGB out).
Colour Simulate(const Colour& srgb, Deficiency vision);
// WCAG relative luminance of an sRGB colour, 0..1.
double RelativeLuminance(const Colour& srgb);
// (lighter + 0.05) / (darker + 0.05), 1..21.
double ContrastRatio(const Colour& x, const Colour& y);
// The lowest contrast between the two over normal vision and the three simulations.
double WorstContrast(const Colour& x, const Colour& y);

}  // namespace tt::platform
