#pragma once

// Shape data that makes the liquid follow the glass while a tube tilts. Nothing here is typed
// by hand: AuthorBeakerConfig tilts the glass outline in 5-degree steps, finds the surface of
// every fill level, casts a horizontal ray there to find the walls and records the curves;
// the pour start angle of a level is then found by bisection on its depth curve.
// All lengths are in the tube view's units, relative to the pouring lip.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/scene/Math.h"

namespace tt::play {

// A curve sampled at equal steps of its argument from 0, read with linear interpolation and
// held flat past both ends.
struct SampledCurve {
    float step = 5.0f;
    std::vector<float> values;
    float Evaluate(float x) const;
};

struct TubeLevelCurves {
    float level = 0.0f;
    float pourStartAngle = 90.0f;  // degrees: the tilt at which this fill level reaches the lip
    SampledCurve distance;         // tilt -> horizontal distance from the lip to the unit's centre
    SampledCurve depth;            // tilt -> depth of the level's surface below the lip
    SampledCurve width;            // tilt -> width of the glass at that surface
};

struct BeakerConfig {
    std::vector<TubeLevelCurves> levels;  // indexed by fill level 0 .. capacity
    float maxTiltAngle = 90.0f;
    float widthDivisor = 1.0f;
    SampledCurve largestScale;  // tilt -> largest vertical unit scale
    SampledCurve heightScale;   // height above the bottom -> unit scale (the glass narrows)
    bool capOrder = true;

    int capacity() const { return static_cast<int>(levels.size()) - 1; }
    // Curves of fill level n, held within 0 .. capacity.
    const TubeLevelCurves& Level(int n) const;
};

// The inside of one tube skin, upright, centred on x = 0: straight walls and a round bottom.
struct GlassOutline {
    float innerWidth = 0.9f;
    float bottomY = -1.85f;  // lowest inside point
    float lipY = 1.78f;      // top of the walls, where liquid leaves
    float headroom = 0.38f;  // empty glass above a full tube
    int bottomSegments = 12;

    float fillTopY() const { return lipY - headroom; }
    std::vector<platform::Vec2> Polygon(float extraAbove = 0.0f) const;
    platform::Vec2 LeftLip() const { return {-innerWidth * 0.5f, lipY}; }
};

// Logs a wall the ray missed ("Check Hit " and the unit index) through `log` when given.
BeakerConfig AuthorBeakerConfig(const GlassOutline& glass, int capacity,
                                const std::function<void(const std::string&)>& log = nullptr);

// 50 bisection steps over 0..90 from 45: the angle where `depth` falls to 0.01.
float FindPourStartAngle(const SampledCurve& depth);

}  // namespace tt::play
