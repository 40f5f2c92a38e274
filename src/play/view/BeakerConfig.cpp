/*
 * Works out, from a glass outline alone, where each fill level's surface lies at every sampled
 * tilt. AuthorBeakerConfig turns the outline about its left lip, finds each surface by area and
 * its walls with rayHits, and stores the results as SampledCurve values. FindPourStartAngle then
 * reads the finished depth curves, so it has to run after the tilt loop. Readers go through Level
 * and Evaluate, which hold out-of-range arguments at the ends.
 */
#include "play/view/BeakerConfig.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/LiquidFill.h"

namespace tt::play {

using platform::Vec2;

namespace {

constexpr float kTiltStep = 5.0f;
constexpr float kPi = 3.14159265358979f;

Vec2 rotateAbout(Vec2 p, Vec2 pivot, float degrees) {
    float r = degrees * kPi / 180.0f, c = std::cos(r), s = std::sin(r);
    Vec2 d{p.x - pivot.x, p.y - pivot.y};
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}

// Crossings of the horizontal line at y with the polygon's edges, left to right.
std::vector<float> rayHits(const std::vector<Vec2>& polygon, float y) {
    std::vector<float> xs;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // Edges wholly on one side are skipped, and so are flat ones, which would divide by zero
        // below. A corner exactly on the line is reported by both of its edges, so callers use
        // just the first and last hit.
        if ((a.y - y) * (b.y - y) > 0.0f || a.y == b.y) continue;
        float t = (y - a.y) / (b.y - a.y);
        if (t < 0.0f || t > 1.0f) continue;
        xs.push_back(a.x + (b.x - a.x) * t);
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

}  // namespace

float SampledCurve::Evaluate(float x) const {
    if (values.empty()) return 0.0f;
    if (x <= 0.0f || values.size() == 1) return values.front();
    // With step 5, x = 12 gives at = 2.4: 0.4 of the way from values[2] to values[3].
    float at = x / step;
    std::size_t i = static_cast<std::size_t>(at);
    if (i + 1 >= values.size()) return values.back();
    float t = at - static_cast<float>(i);
    return values[i] + (values[i + 1] - values[i]) * t;
}

const TubeLevelCurves& BeakerConfig::Level(int n) const {
    static const TubeLevelCurves none{};
    // Without levels capacity() is -1, which would give clamp an upper bound below its lower one.
    // The empty curves returned instead read as 0.
    if (levels.empty()) return none;
    return levels[static_cast<std::size_t>(std::clamp(n, 0, capacity()))];
}

std::vector<Vec2> GlassOutline::Polygon(float extraAbove) const {
    float half = innerWidth * 0.5f;
    float centreY = bottomY + half;
    std::vector<Vec2> points;
    // Points run down the left wall, round the bottom and up the right wall; 12 segments give 15
    // points.
    points.push_back({-half, lipY + extraAbove});
    for (int i = 0; i <= bottomSegments; ++i) {
        float a = kPi + kPi * static_cast<float>(i) / static_cast<float>(bottomSegments);
        points.push_back({half * std::cos(a), centreY + half * std::sin(a)});
    }
    points.push_back({half, lipY + extraAbove});
    // The round bottom runs from the left wall (180 degrees) to the right wall (360).
    return points;
}

// Relies on depth falling as the tilt grows. If the curve stays above 0.01 the result closes in on
// 90, and if it starts at or below 0.01, on 0.
float FindPourStartAngle(const SampledCurve& depth) {
    float low = 0.0f, high = 90.0f, mid = 45.0f;
    for (int i = 0; i < 50; ++i) {
        if (depth.Evaluate(mid) > 0.01f) {
            low = mid;
        } else {
            high = mid;
        }
        mid = 0.5f * (low + high);
    }
    return mid;
}

BeakerConfig AuthorBeakerConfig(const GlassOutline& glass, int capacity,
                                const std::function<void(const std::string&)>& log) {
    BeakerConfig config;
    capacity = std::max(capacity, 1);
    // Walls carried on above the lip so that a surface past the lip can still be found.
    const std::vector<Vec2> inside = glass.Polygon(6.0f);
    const Vec2 lip = glass.LeftLip();
    // A full tube ends at fillTopY, 1.78 - 0.38 = 1.40 by default, and a unit is an equal share of
    // the area below that.
    const float unitArea = platform::polygonArea(platform::clipBelow(inside, glass.fillTopY())) /
                           static_cast<float>(capacity);
    // 90 / 5 + 1 = 19 samples, so both 0 and 90 degrees are included.
    const int steps = static_cast<int>(config.maxTiltAngle / kTiltStep) + 1;

    config.levels.resize(static_cast<std::size_t>(capacity) + 1);
    for (int n = 0; n <= capacity; ++n) {
        TubeLevelCurves& curves = config.levels[static_cast<std::size_t>(n)];
        curves.level = static_cast<float>(n);
        for (SampledCurve* c : {&curves.distance, &curves.depth, &curves.width})
            c->step = kTiltStep;
    }
    config.largestScale.step = kTiltStep;
    for (int s = 0; s < steps; ++s) {
        float tilt = kTiltStep * static_cast<float>(s);
        std::vector<Vec2> turned;
        for (Vec2 p : inside) turned.push_back(rotateAbout(p, lip, tilt));
        float lowest = turned.front().y;
        Vec2 bottom = turned.front();
        for (Vec2 p : turned)
            if (p.y < lowest) lowest = p.y, bottom = p;
        for (int n = 0; n <= capacity; ++n) {
            TubeLevelCurves& curves = config.levels[static_cast<std::size_t>(n)];
            // Level 0 has no area, so its surface is the lowest point of the turned glass.
            float y =
                n == 0 ? lowest : platform::levelForArea(turned, unitArea * static_cast<float>(n));
            float centre = bottom.x, width = 0.0f;
            if (n > 0) {
                std::vector<float> hits = rayHits(turned, y);
                if (hits.size() < 2) {
                    if (log) log("Check Hit " + std::to_string(n - 1));
                } else {
                    centre = 0.5f * (hits.front() + hits.back());
                    width = hits.back() - hits.front();
                }
            }
            // Values are pushed even after a missed ray, with width 0, so that sample s stays at
            // tilt 5 * s in every curve. Depth turns negative once a surface is above the lip.
            curves.distance.values.push_back(lip.x - centre);
            curves.depth.values.push_back(lip.y - y);
            curves.width.values.push_back(width);
        }
        config.largestScale.values.push_back(1.0f);
    }
    for (TubeLevelCurves& curves : config.levels)
        curves.pourStartAngle = FindPourStartAngle(curves.depth);

    // Upright, the glass narrows only in its round bottom.
    config.heightScale.step = 0.05f;
    const std::vector<Vec2> upright = glass.Polygon();
    // The small allowance keeps rounding in the repeated additions from dropping a last sample
    // that falls on the lip.
    for (float h = 0.0f; h <= glass.lipY - glass.bottomY + 1e-4f; h += config.heightScale.step) {
        std::vector<float> hits = rayHits(upright, glass.bottomY + h);
        float width = hits.size() >= 2 ? hits.back() - hits.front() : 0.0f;
        // Straight walls give 1; 0.2 above the default bottom the ratio is a little over 0.8.
        config.heightScale.values.push_back(std::clamp(width / glass.innerWidth, 0.0f, 1.0f));
    }
    config.widthDivisor = 1.0f;
    return config;
}

}  // namespace tt::play
