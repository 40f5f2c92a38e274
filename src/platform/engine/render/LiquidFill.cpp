#include "platform/engine/render/LiquidFill.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tt::platform {

float polygonArea(std::span<const Vec2> p) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < p.size(); ++i) {
        sum += Vec2::cross(p[i], p[(i + 1) % p.size()]);
    }
    return std::fabs(sum) * 0.5f;
}

namespace {

// Visits, in order, the corners of the part of polygon `p` at or below height `y`.
template <class Visit>
void visitCornersBelow(std::span<const Vec2> p, float y, Visit&& visit) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i];
        const Vec2 b = p[(i + 1) % p.size()];
        const bool aIn = a.y <= y;
        const bool bIn = b.y <= y;
        if (aIn) {
            visit(a);
        }
        if (aIn != bIn) {
            const float t = (y - a.y) / (b.y - a.y);
            visit(Vec2::lerp(a, b, t));
        }
    }
}

// The area of clipBelow(p, y) without building it: the same corners in the same order summed
// the same way, so the bisection below lands on exactly the same height.
float areaBelow(std::span<const Vec2> p, float y) {
    Vec2 first{};
    Vec2 prev{};
    std::size_t count = 0;
    float sum = 0.0f;
    auto add = [&](Vec2 v) {
        if (count == 0) {
            first = v;
        } else {
            sum += Vec2::cross(prev, v);
        }
        prev = v;
        ++count;
    };
    visitCornersBelow(p, y, add);
    if (count < 3) {
        return 0.0f;
    }
    sum += Vec2::cross(prev, first);
    return std::fabs(sum) * 0.5f;
}

}  // namespace

std::vector<Vec2> clipBelow(std::span<const Vec2> p, float y) {
    std::vector<Vec2> out;
    visitCornersBelow(p, y, [&](Vec2 v) { out.push_back(v); });
    return out.size() >= 3 ? out : std::vector<Vec2>{};
}

float levelForArea(std::span<const Vec2> p, float area) {
    if (p.size() < 3) {
        return 0.0f;
    }
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (Vec2 v : p) {
        low = std::min(low, v.y);
        high = std::max(high, v.y);
    }
    const float total = polygonArea(p);
    if (area <= 0.0f) {
        return low;
    }
    if (area >= total) {
        return high;
    }
    // The filled area grows monotonically with the height: bisect.
    for (int i = 0; i < 40; ++i) {
        const float mid = 0.5f * (low + high);
        if (areaBelow(p, mid) < area) {
            low = mid;
        } else {
            high = mid;
        }
    }
    return 0.5f * (low + high);
}

}  // namespace tt::platform
