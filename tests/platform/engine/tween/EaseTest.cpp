/*
 * Checks easing functions and keyframe curves as plain lookups from a time to a value, without a
 * scene or a clock. Eases are compared at known points, then swept up to InOutBounce for end
 * points, clamping and name lookup. Curves are checked between their keys, outside them, and in
 * the empty, stepped and single-key cases.
 */
#include "platform/engine/tween/Ease.h"

#include <limits>

#include <gtest/gtest.h>

#include "platform/engine/tween/AnimationCurve.h"

namespace tt::platform {
namespace {

TEST(Ease, ValuesAtKnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float want;
    };
    // Some eases leave the 0..1 range midway: InBack at 0.5 gives 2.70158 * 0.125 - 1.70158 * 0.25
    // = -0.0876975.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},   {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f}, {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},    {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(evaluateEase(c.ease, c.t), c.want, 1e-5f) << easeName(c.ease) << " at " << c.t;
}

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndClamps) {
    // The loop relies on the values running from 0 up to InOutBounce without gaps; an ease added
    // after that one would go untested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease e = static_cast<Ease>(i);
        EXPECT_FLOAT_EQ(evaluateEase(e, 0.0f), 0.0f) << easeName(e);
        EXPECT_FLOAT_EQ(evaluateEase(e, 1.0f), 1.0f) << easeName(e);
        EXPECT_FLOAT_EQ(evaluateEase(e, -3.0f), 0.0f) << easeName(e);
        EXPECT_FLOAT_EQ(evaluateEase(e, 7.0f), 1.0f) << easeName(e);
        // NaN fails every ordered comparison, so a simple range clamp could let it through; it
        // must give the start value.
        EXPECT_FLOAT_EQ(evaluateEase(e, std::numeric_limits<float>::quiet_NaN()), 0.0f)
            << easeName(e);
        EXPECT_EQ(easeFromName(easeName(e)), e);
    }
    EXPECT_FALSE(easeFromName("OutWobble").has_value());
}

TEST(AnimationCurve, HermiteBetweenKeysClampedOutside) {
    // Flat tangents: smoothstep between the keys.
    const AnimationCurve flat({{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 10.0f, 0.0f, 0.0f}});
    struct Case {
        float t;
        float want;
    };
    // At 0.5 s the fraction is 0.5 / 2 = 0.25, and 3 * 0.25^2 - 2 * 0.25^3 = 0.15625 of the rise
    // of 10 gives 1.5625.
    const Case flatCases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f},  {0.5f, 1.5625f},
                              {1.0f, 5.0f},  {2.0f, 10.0f}, {9.0f, 10.0f}};
    for (const Case& c : flatCases) EXPECT_NEAR(flat.evaluate(c.t), c.want, 1e-4f) << c.t;

    const AnimationCurve line = AnimationCurve::linear(0.0f, 1.0f, 90.0f, 4.0f);
    EXPECT_NEAR(line.evaluate(30.0f), 2.0f, 1e-4f);
    EXPECT_NEAR(line.evaluate(45.0f), 2.5f, 1e-4f);

    // Three keys, sloped tangents: passes through the middle key exactly.
    const AnimationCurve s({{0, 0, 0, 1}, {5, 3, 0.5f, 0.5f}, {10, 4, 0, 0}});
    EXPECT_NEAR(s.evaluate(5.0f), 3.0f, 1e-5f);
    EXPECT_GT(s.evaluate(7.5f), 3.0f);
    EXPECT_LT(s.evaluate(7.5f), 4.0f);

    // An infinite out tangent turns the segment into a step that holds 1 until the next key's time
    // is reached.
    AnimationCurve step({{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 2, 0, 0}});
    EXPECT_FLOAT_EQ(step.evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(step.evaluate(1.0f), 2.0f);

    EXPECT_FLOAT_EQ(AnimationCurve().evaluate(3.0f), 0.0f);
    AnimationCurve replaced = AnimationCurve::constant(2.0f);
    // The new key falls on the time of the constant's own key and replaces it, so the count stays
    // at 1.
    replaced.addKey({0.0f, 5.0f, 0, 0});
    EXPECT_EQ(replaced.keys().size(), 1u);
    EXPECT_FLOAT_EQ(replaced.evaluate(0.0f), 5.0f);
}

}  // namespace
}  // namespace tt::platform
