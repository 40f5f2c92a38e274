/*
 * Maps linear progress to eased progress for a chosen curve and converts between curves and their
 * names. evaluateEase settles both ends first, so its formulas only see t strictly between 0 and
 * 1. The three bounce curves share one helper, which they mirror or halve, and both name lookups
 * scan the same table. No state is kept, so calls may come in any order.
 */
#include "platform/engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tt::platform {

namespace {

constexpr float kPiF = 3.14159265358979323846f;
// Sets how far the Back curves overshoot: with this value OutBack peaks at about 1.1 near t =
// 0.58, and InBack dips to about -0.1.
constexpr float kBack = 1.70158f;

// Four parabolas of the same steepness, each shifted so its lowest point is mid-bounce. n1 is d1
// squared, which makes neighbouring pieces meet at exactly 1, so the two must change together. For
// t = 0.5 the second piece applies: t becomes about -0.045 and the result is 0.0156 + 0.75 =
// 0.7656.
float outBounce(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1.0f / d1) return n1 * t * t;
    if (t < 2.0f / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

struct Named {
    Ease ease;
    std::string_view name;
};
// A new enumerator needs an entry and a larger size here, plus a case in evaluateEase. Without the
// entry, easeFromName can't find it and easeName reports "Linear".
constexpr std::array<Named, 25> kNames{{
    {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},         {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},   {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},         {Ease::InOutExpo, "InOutExpo"},
    {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

}  // namespace

float evaluateEase(Ease ease, float t) {
    // The exact ends matter because some formulas miss them: InExpo at 0 would give 2^-10, about
    // 0.001, and leave a visible offset.
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * kPiF / 2.0f);
    case Ease::OutSine:
        return std::sin(t * kPiF / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(kPiF * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
        // The second half mirrors the first, and both give 0.5 in the middle. At t = 0.75 the base
        // is 0.5, so the result is 1 - 0.25 / 2 = 0.875.
        return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart:
        return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
    case Ease::InExpo:
        return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InBack:
        return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
        // Each half is scaled down by 2, which would halve the overshoot too; the larger constant
        // brings it back to about 0.1.
        constexpr float c2 = kBack * 1.525f;
        return t < 0.5f
                   ? (std::pow(2.0f * t, 2.0f) * ((c2 + 1.0f) * 2.0f * t - c2)) / 2.0f
                   : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c2 + 1.0f) * (t * 2.0f - 2.0f) + c2) +
                      2.0f) /
                         2.0f;
    }
    case Ease::InElastic: {
        constexpr float c4 = 2.0f * kPiF / 3.0f;
        // The phase offset puts the sine at -1 when t = 1, so the curve arrives at 1 without a
        // jump.
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c4);
    }
    case Ease::OutElastic: {
        constexpr float c4 = 2.0f * kPiF / 3.0f;
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c4) + 1.0f;
    }
    case Ease::InOutElastic: {
        constexpr float c5 = 2.0f * kPiF / 4.5f;
        return t < 0.5f
                   ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c5)) /
                         2.0f
                   : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c5)) /
                             2.0f +
                         1.0f;
    }
    case Ease::InBounce:
        return 1.0f - outBounce(1.0f - t);
    case Ease::OutBounce:
        return outBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value outside the enumerators, which then behaves as Linear.
    return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
    // The match is exact and case-sensitive.
    for (const Named& n : kNames)
        if (n.name == name) return n.ease;
    return std::nullopt;
}

std::string_view easeName(Ease ease) {
    for (const Named& n : kNames)
        if (n.ease == ease) return n.name;
    return "Linear";
}

}  // namespace tt::platform
