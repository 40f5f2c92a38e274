/*
 * Converts colours with channels in 0..1 into measures of how well two of them can be told apart.
 * All the work happens on linear light: distances go through ToLab into the Lab overload of
 * Ciede2000, while WorstContrast passes both colours through Simulate for each vision, then
 * through ContrastRatio and RelativeLuminance, and keeps the minimum. The functions share nothing
 * but constant matrices, so they can be called in any order.
 */
#include "platform/engine/render/ColourVision.h"

#include <algorithm>
#include <cmath>

namespace tt::platform {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Undoes the sRGB curve. Matrices and luminance weights hold only for linear light, so channels
// must pass through here first.
double toLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
// The clamp matters because the simulation matrices have negative entries and can leave 0..1: pure
// red under protanopia gives a linear blue of -0.003882, which becomes 0.
double toGamma(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}
double radians(double degrees) {
    return degrees * kPi / 180.0;
}
double degrees(double radians) {
    return radians * 180.0 / kPi;
}

using Matrix = std::array<std::array<double, 3>, 3>;
// Rows produce output red, green and blue in that order. Each row sums to 1 within rounding, so
// greys and white come through unchanged; edited numbers must keep that.
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};

}  // namespace

std::string_view nameOf(Deficiency vision) {
    switch (vision) {
    case Deficiency::None:
        return "normal vision";
    case Deficiency::Protanopia:
        return "protanopia";
    case Deficiency::Deuteranopia:
        return "deuteranopia";
    case Deficiency::Tritanopia:
        return "tritanopia";
    }
    return "normal vision";
}

// Dividing x and z by the white point makes white come out as x = y = z = 1, hence L = 100 and a =
// b = 0, up to rounding.
Lab ToLab(const Colour& c) {
    const double r = toLinear(c.r), g = toLinear(c.g), b = toLinear(c.b);
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    auto f = [](double t) {
        constexpr double d = 6.0 / 29.0;
        // Near zero a straight line replaces the cube root, whose slope would be infinite there.
        // Black gives f = 4/29, so L = 116 * 4/29 - 16 = 0.
        return t > d * d * d ? std::cbrt(t) : t / (3.0 * d * d) + 4.0 / 29.0;
    };
    const double fx = f(x), fy = f(y), fz = f(z);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double Ciede2000(const Lab& p, const Lab& q) {
    const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b);
    const double cMean = (c1 + c2) / 2.0;
    const double c7 = std::pow(cMean, 7.0);
    // Stretches the a axis for dull colours: the factor 1 + g is 1.5 at zero chroma and falls
    // towards 1 for vivid ones. The 25^7 term also keeps the divisor above zero for two greys.
    const double g = 0.5 * (1.0 - std::sqrt(c7 / (c7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * p.a, a2 = (1.0 + g) * q.a;
    const double c1p = std::hypot(a1, p.b), c2p = std::hypot(a2, q.b);
    auto hue = [](double b, double a) {
        if (a == 0.0 && b == 0.0) return 0.0;
        double h = degrees(std::atan2(b, a));
        return h < 0.0 ? h + 360.0 : h;
    };
    const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
    const double dL = q.L - p.L;
    const double dC = c2p - c1p;
    double dh = 0.0;
    // A grey has no meaningful hue, so if either chroma is zero the hue difference stays 0.
    if (c1p * c2p != 0.0) {
        dh = h2 - h1;
        // Takes the short way round the circle: hues 350 and 10 differ by -340, which becomes 20.
        if (dh > 180.0) dh -= 360.0;
        if (dh < -180.0) dh += 360.0;
    }
    const double dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2.0));
    const double lMean = (p.L + q.L) / 2.0;
    const double cpMean = (c1p + c2p) / 2.0;
    // With a grey involved the plain sum stands, since the grey's hue counts as 0. Otherwise the
    // mean must lie on the shorter arc: 350 and 10 average to 0, not 180.
    double hMean = h1 + h2;
    if (c1p * c2p != 0.0) {
        if (std::abs(h1 - h2) <= 180.0)
            hMean = (h1 + h2) / 2.0;
        else
            hMean = h1 + h2 < 360.0 ? (h1 + h2 + 360.0) / 2.0 : (h1 + h2 - 360.0) / 2.0;
    }
    const double t = 1.0 - 0.17 * std::cos(radians(hMean - 30.0)) +
                     0.24 * std::cos(radians(2.0 * hMean)) +
                     0.32 * std::cos(radians(3.0 * hMean + 6.0)) -
                     0.20 * std::cos(radians(4.0 * hMean - 63.0));
    // Peaks at 30 degrees for hue 275, so the chroma-hue cross term rt matters mainly among blues.
    const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
    const double cp7 = std::pow(cpMean, 7.0);
    const double rc = 2.0 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7.0)));
    const double sl = 1.0 + 0.015 * std::pow(lMean - 50.0, 2.0) /
                                std::sqrt(20.0 + std::pow(lMean - 50.0, 2.0));
    const double sc = 1.0 + 0.045 * cpMean;
    const double sh = 1.0 + 0.015 * cpMean * t;
    const double rt = -std::sin(radians(2.0 * dTheta)) * rc;
    const double l = dL / sl, c = dC / sc, h = dH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

double Ciede2000(const Colour& x, const Colour& y) {
    return Ciede2000(ToLab(x), ToLab(y));
}

Colour Simulate(const Colour& c, Deficiency vision) {
    const Matrix* m = vision == Deficiency::Protanopia     ? &kProtanopia
                      : vision == Deficiency::Deuteranopia ? &kDeuteranopia
                      : vision == Deficiency::Tritanopia   ? &kTritanopia
                                                           : nullptr;
    // Normal vision returns the input exactly, with no rounding from a trip through linear light.
    if (m == nullptr) return c;
    const double in[3] = {toLinear(c.r), toLinear(c.g), toLinear(c.b)};
    double out[3];
    for (int i = 0; i < 3; ++i)
        out[i] = (*m)[i][0] * in[0] + (*m)[i][1] * in[1] + (*m)[i][2] * in[2];
    return {static_cast<float>(toGamma(out[0])), static_cast<float>(toGamma(out[1])),
            static_cast<float>(toGamma(out[2])), c.a};
}

double RelativeLuminance(const Colour& c) {
    return 0.2126 * toLinear(c.r) + 0.7152 * toLinear(c.g) + 0.0722 * toLinear(c.b);
}

double ContrastRatio(const Colour& x, const Colour& y) {
    const double lx = RelativeLuminance(x), ly = RelativeLuminance(y);
    return (std::max(lx, ly) + 0.05) / (std::min(lx, ly) + 0.05);
}

double WorstContrast(const Colour& x, const Colour& y) {
    // 21 is the highest possible ratio, black against white: 1.05 / 0.05. Starting there cannot
    // hide a lower result.
    double worst = 21.0;
    for (Deficiency vision : kAllVisions)
        worst = std::min(worst, ContrastRatio(Simulate(x, vision), Simulate(y, vision)));
    return worst;
}

}  // namespace tt::platform
